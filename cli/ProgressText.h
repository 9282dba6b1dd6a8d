#pragma once

#include "FileReport.h"

#include <QString>

// Where a run stands, as the progress shows it.
struct ProgressSnapshot {
    int filesDone = 0;
    int filesTotal = 0;
    qint64 pagesDone = 0;
    double elapsedSeconds = 0;
    qint64 bytesDone = 0;  // sizes of the source files done
    qint64 bytesTotal = 0; // sizes of all source files of the run
};

// "m:ss", or "h:mm:ss" from one hour on; seconds rounded down.
QString durationText(double seconds);

// The updating line on a terminal: "3/10 files, 41.5 pages/s, ETA 0:12".
// The time left assumes the rest goes at the pace so far, measured in source
// bytes (in files when the sources are all empty), because the files of a
// run differ widely in size and the biggest go first; it is "--:--" until a
// file is done.
QString progressLine(const ProgressSnapshot &snapshot);

// One line per finished file when stderr is no terminal:
// "[3/10] in/a.pdf -> out/a.txt (12 pages)" or "[4/10] in/b.pdf: cannot open".
QString fileLine(int filesDone, int filesTotal, const FileReport &report);
