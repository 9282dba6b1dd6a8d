#pragma once

#include <QtGlobal>

// Where a run stands, for a progress display.
struct ProgressSnapshot {
    int filesDone = 0;
    int filesTotal = 0;
    qint64 pagesDone = 0;
    double elapsedSeconds = 0;
    qint64 bytesDone = 0;  // sizes of the source files done
    qint64 bytesTotal = 0; // sizes of all source files of the run
};
