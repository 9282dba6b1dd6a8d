#include "RunSummary.h"

#include "ProgressText.h"

#include <QStringList>

#include <algorithm>

namespace {

QString withReason(const QString &words, const QString &reason)
{
    return reason.isEmpty() ? words : words + QStringLiteral(" (") + reason + u')';
}

// Why a converted file has pages without text: "no text found", or "no text
// layer; OCR off" when recognition could have found some; with the count
// when only some pages are blank.
QString textlessWords(const FileReport &report, RecognitionMode recognition)
{
    const QString what = recognition == RecognitionMode::Never ? QStringLiteral("no text layer")
                                                               : QStringLiteral("no text found");
    QString words = report.textlessPages >= report.pages ? what
                                                         : what + QStringLiteral(" on ") + pagesText(report.textlessPages);
    if (recognition == RecognitionMode::Never)
        words += QStringLiteral("; OCR off");
    return words;
}

// What the summary says of a file that did not come out whole, or nothing.
QString problemOf(const FileReport &report, RecognitionMode recognition)
{
    if (report.outcome == FileOutcome::NotStarted)
        return {};
    if (report.outcome != FileOutcome::Converted)
        return withReason(outcomeWords(report.outcome), report.reason);
    QStringList problems;
    if (report.failedPages > 0)
        problems.append(withReason(pagesText(report.failedPages) + QStringLiteral(" could not be read"), report.reason));
    if (report.textlessPages > 0)
        problems.append(textlessWords(report, recognition));
    return problems.join(QStringLiteral("; "));
}

// Converted, but with pages missing: the text is not the whole document.
bool isIncomplete(const FileReport &report)
{
    return report.outcome == FileOutcome::Converted && report.failedPages > 0;
}

} // namespace

QString summaryText(const std::vector<FileReport> &reports, RecognitionMode recognition,
                    const QList<UnreadableFolder> &unreadable)
{
    QString text = QStringLiteral("%1/%2 converted\n")
                       .arg(countOutcome(reports, FileOutcome::Converted))
                       .arg(reports.size());
    for (const FileReport &report : reports) {
        if (const QString problem = problemOf(report, recognition); !problem.isEmpty())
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
