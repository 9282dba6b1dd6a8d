#pragma once

#include "ICancelSource.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class ScanOutcome { Completed, Cancelled };

// A folder (or an entry of one) the scan could not read, and the system's
// reason: no permission, or a path longer than the system takes.
struct UnreadableFolder {
    QString path;
    QString reason;
};

// True when path matches at least one mask, letter case ignored: "*" stands
// for any run of characters, "?" for one character. No masks match nothing.
bool matchesAnyMask(const QString &path, const QStringList &masks);

// Appends to found the full paths under folder whose path matches one of the
// ";"-separated masks, depth first, entries in name order. With subDirectory
// every real sub-folder is scanned where it stands in its parent; without it
// a sub-folder is matched like a file. A symbolic link to a folder is never
// descended into, so link loops end. Pending events run once per folder and
// then cancel is polled: a cancel empties found and ends the whole scan.
// Names are read as bytes and kept whole (see decodeFileName). A folder that
// cannot be listed adds nothing; with unreadable, it is appended there.
ScanOutcome scanFolder(const QString &folder, const QString &mask, QStringList &found, bool subDirectory,
                       const ICancelSource &cancel, QList<UnreadableFolder> *unreadable = nullptr);
