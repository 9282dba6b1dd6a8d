#include "RunSummary.h"

#include <algorithm>

namespace {

// What the summary says of a file that did not come out whole, or nothing.
QString problemOf(const FileReport &report)
{
    if (report.outcome == FileOutcome::NotStarted)
        return {};
    QString words;
    if (report.outcome != FileOutcome::Converted)
        words = outcomeWords(report.outcome);
    else if (report.failedPages > 0)
        words = report.failedPages == 1 ? QStringLiteral("1 page could not be read")
                                        : QStringLiteral("%1 pages could not be read").arg(report.failedPages);
    else
        return {};
    return report.reason.isEmpty() ? words : words + QStringLiteral(" (") + report.reason + u')';
}

// Converted, but with pages missing: the text is not the whole document.
bool isIncomplete(const FileReport &report)
{
    return report.outcome == FileOutcome::Converted && report.failedPages > 0;
}

} // namespace

QString summaryText(const std::vector<FileReport> &reports, const QList<UnreadableFolder> &unreadable)
{
    QString text = QStringLiteral("%1/%2 converted\n")
                       .arg(countOutcome(reports, FileOutcome::Converted))
                       .arg(reports.size());
    for (const FileReport &report : reports) {
        if (const QString problem = problemOf(report); !problem.isEmpty())
            text += QStringLiteral("  %1: %2\n").arg(report.source, problem);
    }
    for (const UnreadableFolder &folder : unreadable)
        text += QStringLiteral("  %1: cannot read (%2)\n").arg(folder.path, folder.reason);
    const qsizetype notStarted = countOutcome(reports, FileOutcome::NotStarted);
    if (notStarted > 0)
        text += QStringLiteral("Interrupted: %1 not started\n")
                    .arg(notStarted == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(notStarted));
    return text;
}

int exitStatus(const std::vector<FileReport> &reports, const QList<UnreadableFolder> &unreadable)
{
    const bool anyFailed = std::any_of(reports.begin(), reports.end(), [](const FileReport &report) {
        return isFailure(report.outcome) || isIncomplete(report);
    });
    return anyFailed || !unreadable.isEmpty() ? ExitSomeFailed : ExitAllConverted;
}
