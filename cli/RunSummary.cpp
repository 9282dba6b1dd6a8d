#include "RunSummary.h"

#include <algorithm>

namespace {

qsizetype countOf(const std::vector<FileReport> &reports, FileOutcome outcome)
{
    return std::count_if(reports.begin(), reports.end(),
                         [outcome](const FileReport &report) { return report.outcome == outcome; });
}

} // namespace

QString summaryText(const std::vector<FileReport> &reports)
{
    QString text = QStringLiteral("%1/%2 converted\n")
                       .arg(countOf(reports, FileOutcome::Converted))
                       .arg(reports.size());
    for (const FileReport &report : reports) {
        if (report.outcome != FileOutcome::Converted && report.outcome != FileOutcome::NotStarted)
            text += QStringLiteral("  %1: %2\n").arg(report.source, outcomeWords(report.outcome));
    }
    const qsizetype notStarted = countOf(reports, FileOutcome::NotStarted);
    if (notStarted > 0)
        text += QStringLiteral("Interrupted: %1 not started\n")
                    .arg(notStarted == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(notStarted));
    return text;
}

int exitStatus(const std::vector<FileReport> &reports)
{
    const bool anyFailed =
        std::any_of(reports.begin(), reports.end(), [](const FileReport &report) { return isFailure(report.outcome); });
    return anyFailed ? ExitSomeFailed : ExitAllConverted;
}
