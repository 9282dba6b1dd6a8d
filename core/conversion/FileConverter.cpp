#include "FileConverter.h"

#include "PdfProbe.h"
#include "nvpdf.h"

#include <algorithm>

FileReport convertJob(const ConversionJob &job, const TextFormat &format, const std::int32_t *stopFlag)
{
    FileReport report{job.source, job.output, FileOutcome::NotStarted, 0};
    PageArray ranges = job.pages;
    const std::int32_t result =
        getText(PdfProbe::utf8Path(job.source).constData(), PdfProbe::localPath(job.output).constData(),
                ranges.data(), static_cast<std::int32_t>(ranges.size()),
                job.openOptions.isEmpty() ? nullptr : job.openOptions.constData(), stopFlag, 0, nullptr,
                format.pageMarkers ? 1 : 0, format.utf16 ? 1 : 0);
    report.outcome = outcomeOfResultCode(result);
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
