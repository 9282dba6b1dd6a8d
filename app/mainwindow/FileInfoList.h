#pragma once

#include "UnitFileInfoNode.h"

#include <QList>
#include <QString>

// The window's list of file entries, in row order.
using TNVPDFFileInfoList = QList<TNVPDFFileInfoNode>;

// The list name of a PDF: its base name with a lower-case ".pdf", whatever
// the case of the real extension.
QString DisplayFileName(const QString &path);

// A new entry for path: all pages selected, size read from the file system.
TNVPDFFileInfoNode MakeFileInfoNode(const QString &path, int totalPages);

// True when no entry's Path equals src exactly (letter case counts).
bool CheckRepeat(const TNVPDFFileInfoList &list, const QString &src);
