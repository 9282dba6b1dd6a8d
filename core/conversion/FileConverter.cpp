#include "FileConverter.h"

#include "OutputNaming.h"
#include "PdfProbe.h"
#include "nvpdf.h"

#include <algorithm>

namespace {

// How many numbered names are tried when other programs keep taking them.
constexpr int kNameAttempts = 100;

std::int32_t convertInto(const ConversionJob &job, const QString &output, const TextFormat &format,
                         const std::int32_t *stopFlag, NvpdfReport &report)
{
    PageArray ranges = job.pages;
    return getTextReport(PdfProbe::utf8Path(job.source).constData(), PdfProbe::localPath(output).constData(),
                         ranges.data(), static_cast<std::int32_t>(ranges.size()),
                         job.openOptions.isEmpty() ? nullptr : job.openOptions.constData(), stopFlag,
                         job.replaceExisting ? NVPDF_REPLACE_EXISTING : NVPDF_KEEP_EXISTING, &report,
                         format.pageMarkers ? 1 : 0, format.utf16 ? 1 : 0);
}

} // namespace

FileReport convertJob(const ConversionJob &job, const TextFormat &format, const std::int32_t *stopFlag)
{
    FileReport report{job.source, job.output, FileOutcome::NotStarted, 0};
    NvpdfReport details{};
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
    if (report.outcome == FileOutcome::Converted)
        report.pages = pagesWithin(job.pages, job.pageCount);
    return report;
}

int pagesWithin(const PageArray &ranges, int pageCount)
{
    int pages = 0;
    for (const PageRange &range : ranges) {
        const int first = std::max(std::min(range.first, range.last), 1);
        const int last = std::min(std::max(range.first, range.last), pageCount);
        pages += std::max(last - first + 1, 0);
    }
    return pages;
}
