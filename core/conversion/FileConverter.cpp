/*
 * Converts one job with getTextReport and turns the library's report into a FileReport.
 * convertInto joins the job's open options with the recognition options and passes the
 * keep-or-replace policy. convertJob calls it once and then, while the report says the output
 * exists, again under numbered names. The library writes one fact byte per page into a buffer
 * sized from the page count, and convertJob reads those bytes back as recognised page numbers.
 * pagesWithin clips each range to the document so that only converted files report a page total.
 */
#include "FileConverter.h"

#include "OutputNaming.h"
#include "PdfProbe.h"
#include "nvpdf.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// How many numbered names are tried when other programs keep taking them.
constexpr int kNameAttempts = 100;

std::int32_t convertInto(const ConversionJob &job, const QString &output, const TextFormat &format,
                         const std::int32_t *stopFlag, NvpdfReport &report)
{
    // A copy, so the job's own ranges stay as they were whatever getText does through the
    // non-const pointer it is given.
    PageArray ranges = job.pages;
    // The job's options come first, with one space before the recognition options, so options "a"
    // give "a ocr=..."; with no job options only the recognition options are passed.
    const QByteArray options = job.openOptions.isEmpty() ? job.recognition.openOptions()
                                                         : job.openOptions + ' ' + job.recognition.openOptions();
    return getTextReport(PdfProbe::utf8Path(job.source).constData(), PdfProbe::localPath(output).constData(),
                         ranges.data(), static_cast<std::int32_t>(ranges.size()),
                         options.constData(), stopFlag,
                         job.replaceExisting ? NVPDF_REPLACE_EXISTING : NVPDF_KEEP_EXISTING, &report,
                         format.pageMarkers ? 1 : 0, format.utf16 ? 1 : 0);
}

} // namespace

FileReport convertJob(const ConversionJob &job, const TextFormat &format, const std::int32_t *stopFlag)
{
    FileReport report{job.source, job.output, FileOutcome::NotStarted, 0};
    // A negative page count is clamped to 0, which leaves the buffer empty and its size 0.
    std::vector<std::uint8_t> pageFacts(static_cast<std::size_t>(std::max(job.pageCount, 0)));
    NvpdfReport details{};
    details.pageFacts = pageFacts.data();
    details.pageFactsSize = static_cast<std::int32_t>(pageFacts.size());
    std::int32_t result = convertInto(job, report.output, format, stopFlag, details);
    // Another program took the name meanwhile: the next numbered one, as
    // the rename answer would have chosen.
    for (int counter = 1; details.outputExists && counter <= kNameAttempts; ++counter) {
        report.output = numberedName(job.output, counter);
        result = convertInto(job, report.output, format, stopFlag, details);
    }
    report.outcome = outcomeOfResultCode(result);
    report.failedPages = details.failedPages;
    report.reason = QString::fromUtf8(details.reason);
    report.recognisedPages = details.recognisedPages;
    report.textlessPages = details.textlessPages;
    // Index 0 is page 1, so a flag at index 4 records page 5; walking the indices upward keeps the
    // list ascending.
    for (std::size_t index = 0; index < pageFacts.size(); ++index) {
        if (pageFacts[index] & NVPDF_PAGE_RECOGNISED)
            report.recognisedPageNumbers.push_back(static_cast<int>(index) + 1);
    }
    // Every other outcome leaves pages at 0.
    if (report.outcome == FileOutcome::Converted)
        report.pages = pagesWithin(job.pages, job.pageCount);
    return report;
}

int pagesWithin(const PageArray &ranges, int pageCount)
{
    int pages = 0;
    for (const PageRange &range : ranges) {
        // Reversed ranges are swapped and then clipped to 1..pageCount: {5,2} with pageCount 3
        // gives first 2 and last 3, which is 2 pages; {7,9} gives 7 and 3, which counts 0.
        // Overlapping ranges are counted once for each range.
        const int first = std::max(std::min(range.first, range.last), 1);
        const int last = std::min(std::max(range.first, range.last), pageCount);
        pages += std::max(last - first + 1, 0);
    }
    return pages;
}
