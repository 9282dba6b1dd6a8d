#pragma once

#include "FileReport.h"

#include <QString>
#include <QStringList>

#include <vector>

// How a conversion ended, for its summary.
struct RunTally
{
    int converted = 0;
    int total = 0;     // files in the list
    int skipped = 0;   // on request: a taken name skipped, or a missing file passed over
    bool cancelled = false;
};

// The tally of a run over total listed files, of which the reports cover
// those that reached the converter; skippedBefore were left out before it.
RunTally tallyRun(const std::vector<FileReport>& reports, int total, int skippedBefore, bool cancelled);

// The completion line: converted/total with the language's "converted"
// text, then the skipped count and the cancellation when there are any.
QString runSummaryLine(const RunTally& tally);

// One line per file worth a word: pages that could not be read (with the
// reason), and pages without any text, which recognition either found
// empty or, when it was off, never looked at.
QStringList runNoticeLines(const std::vector<FileReport>& reports, bool recognising);
