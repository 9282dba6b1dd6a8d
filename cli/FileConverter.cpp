/*
 * convertFile first probes the PDF for its page count and password, leaving the password questions
 * to the run's PasswordBroker. It then chooses the page ranges and calls getText with the probe's
 * open options and the shared cancel flag. Finally it maps getText's result code to an outcome,
 * removing partial output when the run was cancelled and counting pages only for a converted file.
 */
#include "FileConverter.h"

#include "Interrupt.h"
#include "PdfProbe.h"
#include "nvpdf.h"

#include <QFile>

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
    // With no list, one range covers pages 1 to pageCount. A zero-page document still gets 1..1,
    // so the range is never empty.
    return {PageRange{1, std::max(pageCount, 1)}};
}

// How many pages of the document the ranges walk over.
int pagesWithin(const PageArray &ranges, int pageCount)
{
    int pages = 0;
    for (const PageRange &range : ranges) {
        // Backwards ranges are walked in order, and both ends are clamped to the document. With
        // pageCount 5, "7-2" counts pages 2 to 5, which is 4, and "8-9" gives last 5 below first
        // 8, which counts 0.
        const int first = std::max(std::min(range.first, range.last), 1);
        const int last = std::min(std::max(range.first, range.last), pageCount);
        pages += std::max(last - first + 1, 0);
    }
    return pages;
}

FileOutcome probeFailure(int pageCount)
{
    // Any negative count is a failure: the probe's PasswordCancelled becomes PasswordMissing, and
    // every other negative becomes CannotOpen.
    return pageCount == PdfProbe::PasswordCancelled ? FileOutcome::PasswordMissing : FileOutcome::CannotOpen;
}

} // namespace

FileReport convertFile(const ConversionJob &job, const ConversionSettings &settings, PasswordBroker &passwords,
                       const int32_t &cancelFlag)
{
    FileReport report{job.source, job.output, FileOutcome::NotStarted, 0};
    BrokerPasswordPrompt prompt(passwords);
    PdfProbe probe(prompt, noPromptText);
    const int pageCount = probe.pageCount(job.source);
    if (pageCount < 0) {
        report.outcome = probeFailure(pageCount);
        return report;
    }
    // A cancel that arrives after the probe leaves the outcome NotStarted, with no output file
    // created.
    if (isFlagSet(cancelFlag))
        return report;

    PageArray ranges = selectedPages(settings.pageList, pageCount);
    const QByteArray options = probe.openOptionsFor(job.source);
    // An empty option list is passed as nullptr rather than an empty string.
    const int32_t result =
        getText(PdfProbe::utf8Path(job.source).constData(), PdfProbe::localPath(job.output).constData(),
                ranges.data(), static_cast<int32_t>(ranges.size()), options.isEmpty() ? nullptr : options.constData(),
                &cancelFlag, 0, nullptr, settings.pageMarkers, settings.utf16);
    report.outcome = outcomeOfResultCode(result);
    // Only a cancelled conversion removes its output; other failures leave the file as getText
    // left it.
    if (report.outcome == FileOutcome::Cancelled)
        QFile::remove(job.output);
    // Pages are counted only for a converted file, and stay 0 otherwise.
    if (report.outcome == FileOutcome::Converted)
        report.pages = pagesWithin(ranges, pageCount);
    return report;
}
