/*
 * Probes a job's PDF once for its page count, with the password question answered either by the
 * run's broker or by a prompt the caller supplies, then fills in the pages and open options; a
 * negative count becomes a failure report instead.
 */
#include "PdfPreparer.h"

#include "PdfProbe.h"

#include <algorithm>

namespace {

// The run asks once for all its files, so the probe's per-file prompt texts
// are never shown.
QString noPromptText(const QString &)
{
    return {};
}

PageArray selectedPages(const std::optional<QString> &pageList, int pageCount)
{
    if (pageList)
        return parsePageList(*pageList);
    // Without a page list every page is taken, from 1 to pageCount; the count is raised to at
    // least 1, so a count of 0 still gives the range 1 to 1.
    return {PageRange{1, std::max(pageCount, 1)}};
}

FileOutcome probeFailure(int pageCount)
{
    // PasswordCancelled is the one negative count that means PasswordMissing; any other negative
    // count is CannotOpen.
    return pageCount == PdfProbe::PasswordCancelled ? FileOutcome::PasswordMissing : FileOutcome::CannotOpen;
}

} // namespace

std::optional<FileReport> preparePdfJob(ConversionJob &job, const std::optional<QString> &pageList,
                                        PasswordBroker &passwords)
{
    BrokerPasswordPrompt prompt(passwords);
    return preparePdfJob(job, pageList, prompt);
}

std::optional<FileReport> preparePdfJob(ConversionJob &job, const std::optional<QString> &pageList,
                                        IPasswordPrompt &prompt)
{
    PdfProbe probe(prompt, noPromptText);
    const int pageCount = probe.pageCount(job.source);
    if (pageCount < 0) {
        FileReport report{job.source, job.output, probeFailure(pageCount), 0};
        report.reason = probe.failureReason();
        return report;
    }
    job.pageCount = pageCount;
    job.pages = selectedPages(pageList, pageCount);
    job.openOptions = probe.openOptionsFor(job.source);
    return std::nullopt;
}
