#pragma once

#include "FolderScan.h"
#include "ICancelSource.h"

#include <QString>
#include <QStringList>

// The PDFs that the PATH arguments name.
struct CollectedSources {
    QStringList pdfs;    // in argument order, each folder's PDFs in scan order
    QStringList missing; // arguments that name nothing
    QList<UnreadableFolder> unreadable; // folders (or entries) the scan could not read
    bool cancelled = false;
};

// A file argument is taken as it is, whatever its name; a folder gives its
// files matching "*.pdf" (any letter case), with recursive those of every
// sub-folder too, never following a folder link. A file named twice is
// converted once. Names need not be UTF-8 (see decodeFileName).
CollectedSources collectSources(const QStringList &paths, bool recursive, const ICancelSource &cancel);
