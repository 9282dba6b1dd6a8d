#pragma once

#include "FileReport.h"
#include "ProgressSnapshot.h"

#include <QString>

// "m:ss", or "h:mm:ss" from one hour on; seconds rounded down.
QString durationText(double seconds);

// The updating line on a terminal: "3/10 files, 41.5 pages/s, ETA 0:12".
// The time left assumes the rest goes at the pace so far, measured in source
// bytes (in files when the sources are all empty), because the files of a
// run differ widely in size and the biggest go first; it is "--:--" until a
// file is done.
QString progressLine(const ProgressSnapshot &snapshot);

// "1 page", "12 pages".
QString pagesText(int count);

// One line per finished file when stderr is no terminal:
// "[3/10] in/a.pdf -> out/a.txt (12 pages)" or "[4/10] in/b.pdf: cannot open".
QString fileLine(int filesDone, int filesTotal, const FileReport &report);
