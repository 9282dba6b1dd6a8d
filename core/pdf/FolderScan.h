#pragma once

#include "ICancelSource.h"

#include <QString>
#include <QStringList>

enum class ScanOutcome { Completed, Cancelled };

// True when path matches at least one mask, letter case ignored: "*" stands
// for any run of characters, "?" for one character. No masks match nothing.
bool matchesAnyMask(const QString &path, const QStringList &masks);

// Appends to found the full paths under folder whose path matches one of the
// ";"-separated masks, depth first, entries in name order. With subDirectory
// every real sub-folder is scanned where it stands in its parent; without it
// a sub-folder is matched like a file. A symbolic link to a folder is never
// descended into, so link loops end. Pending events run once per folder and
// then cancel is polled: a cancel empties found and ends the whole scan.
ScanOutcome scanFolder(const QString &folder, const QString &mask, QStringList &found, bool subDirectory,
                       const ICancelSource &cancel);
