#pragma once

#include "FileReport.h"
#include "ProgressText.h"

#include <cstdio>
#include <memory>

// Shows a run's progress; the main thread drives it.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;

    virtual void fileDone(int filesDone, int filesTotal, const FileReport &report) = 0;
    virtual void update(const ProgressSnapshot &snapshot) = 0;
    // Makes room before a prompt or the summary.
    virtual void clear() = 0;
};

// Quiet: nothing. On a terminal: one line rewritten in place. Otherwise, as
// in a log: one line per finished file.
std::unique_ptr<ProgressDisplay> makeProgressDisplay(bool quiet, bool onTerminal, std::FILE *stream);
