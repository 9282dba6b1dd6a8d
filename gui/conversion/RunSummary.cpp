/*
 * Turns a finished run's file reports into the completion dialog's text. tallyRun counts converted
 * and skipped files, runSummaryLine makes one line out of that tally, and runNoticeLines adds a
 * line for each file with unreadable or textless pages. The three functions keep no state.
 */
#include "RunSummary.h"

#include "CompletionSummary.h"
#include "MessageTable.h"

#include <QFileInfo>

RunTally tallyRun(const std::vector<FileReport>& reports, int total, int skippedBefore, bool cancelled)
{
    RunTally tally;
    tally.converted = static_cast<int>(countOutcome(reports, FileOutcome::Converted));
    tally.total = total;
    // Skipped counts both files left out before the run and files the converter skipped because
    // their output existed.
    tally.skipped = skippedBefore + static_cast<int>(countOutcome(reports, FileOutcome::SkippedExisting));
    tally.cancelled = cancelled;
    return tally;
}

QString runSummaryLine(const RunTally& tally)
{
    QString line = completedSummaryText(tally.converted, tally.total, ConvertedMsg);
    // The skipped count and the cancellation are appended only when present; a clean run gives the
    // bare converted/total line.
    if (tally.skipped > 0)
        line += SkippedCountMsg.arg(tally.skipped);
    if (tally.cancelled)
        line += RunCancelledMsg;
    return line;
}

QStringList runNoticeLines(const std::vector<FileReport>& reports, bool recognising)
{
    QStringList lines;
    for (const FileReport& report : reports) {
        const QString name = QFileInfo(report.source).fileName();
        // One arg() call, so a "%1" in a file name stays as it is.
        if (report.failedPages > 0)
            lines.append(FailedPagesMsg.arg(name, QString::number(report.failedPages), report.reason));
        if (report.textlessPages > 0)
            lines.append((recognising ? NoTextFoundMsg : NoTextLayerMsg).arg(name));
    }
    return lines;
}
