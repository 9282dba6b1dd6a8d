// The exports of libnvpdf.so.
#include "nvpdf.h"

#include "Conversion.h"
#include "ModuleFolder.h"
#include "TetEngine.h"

#include <algorithm>
#include <cstring>

namespace {

// The PageFact bits are copied into the C report unchanged, so both sets of values must stay
// equal.
static_assert(int(nvpdf::ConversionReport::Recognised) == NVPDF_PAGE_RECOGNISED
              && int(nvpdf::ConversionReport::Textless) == NVPDF_PAGE_TEXTLESS
              && int(nvpdf::ConversionReport::Failed) == NVPDF_PAGE_FAILED);

void copyPageFacts(const nvpdf::ConversionReport &from, NvpdfReport *to)
{
    if (to->pageFacts == nullptr || to->pageFactsSize <= 0)
        return;
    // Zeroing first leaves 0 for every page that had no facts or was not walked.
    std::memset(to->pageFacts, 0, static_cast<std::size_t>(to->pageFactsSize));
    for (const auto &[page, facts] : from.pageFacts) {
        // The caller's array is indexed by page - 1: with pageFactsSize 10, page 1 lands in slot
        // 0, page 10 in slot 9, and page 12 is dropped.
        if (page >= 1 && page <= to->pageFactsSize)
            to->pageFacts[page - 1] = facts;
    }
}

void copyReport(const nvpdf::ConversionReport &from, NvpdfReport *to)
{
    to->failedPages = from.failedPages;
    to->firstFailedPage = from.firstFailedPage;
    // The C report calls it outputExists; it is set only when replacing was refused and the name
    // was taken.
    to->outputExists = from.outputNameTaken ? 1 : 0;
    to->recognisedPages = from.recognisedPages;
    to->textlessPages = from.textlessPages;
    copyPageFacts(from, to);
    // One byte stays for the terminator, so a reason longer than the buffer is cut to the buffer
    // size minus one.
    const std::size_t length = std::min(from.reason.size(), sizeof to->reason - 1);
    std::memcpy(to->reason, from.reason.data(), length);
    to->reason[length] = '\0';
}

} // namespace

extern "C" NVPDF_API int32_t getTextReport(const char *pdfPath, const char *txtPath, PageRange *ranges,
                                           int32_t rangeCount, const char *openOptions, const int32_t *cancelFlag,
                                           int32_t flags, NvpdfReport *report, int32_t writePageMarker,
                                           int32_t utf16Output)
{
    nvpdf::ConversionReport told;
    // This is what an exception leaves as the result, since convertDocument then never assigns it.
    int32_t result = NVPDF_ENGINE_FAILED;
    try {
        nvpdf::ConversionRequest request;
        request.pdfPath = pdfPath;
        request.txtPath = txtPath;
        request.ranges = ranges;
        request.rangeCount = rangeCount;
        request.openOptions = openOptions;
        request.cancelFlag = cancelFlag;
        request.writePageMarker = writePageMarker != 0;
        request.utf16Output = utf16Output != 0;
        // Any other flag bits are ignored; without NVPDF_KEEP_EXISTING an existing file may be
        // replaced.
        request.replace = (flags & NVPDF_KEEP_EXISTING) != 0 ? nvpdf::ReplaceMode::Never : nvpdf::ReplaceMode::Existing;
        // The address of getText, which is defined here, locates this library's own folder; the
        // engine's search path is built from it.
        request.libraryFolder = nvpdf::moduleFolderOf(reinterpret_cast<const void *>(&getText));
        result = nvpdf::convertDocument(request, [] { return nvpdf::TetEngine::create(); }, &told);
    } catch (...) {
        // Nothing may escape a C function. The page step keeps single pages
        // from failing the call, so this is only reached when memory runs out
        // before the pages are walked; everything acquired is already released.
        told.reason = "Out of memory";
    }
    // A null report only skips the copy, and the result is returned either way.
    if (report != nullptr)
        copyReport(told, report);
    return result;
}

extern "C" NVPDF_API int32_t getText(const char *pdfPath, const char *txtPath, PageRange *ranges, int32_t rangeCount,
                                     const char *openOptions, const int32_t *cancelFlag, int32_t /*reserved1*/,
                                     const char * /*reserved2*/, int32_t writePageMarker, int32_t utf16Output)
{
    // The two reserved arguments are ignored; getText always replaces an existing file and reports
    // nothing beyond its result code.
    return getTextReport(pdfPath, txtPath, ranges, rangeCount, openOptions, cancelFlag, NVPDF_REPLACE_EXISTING,
                         nullptr, writePageMarker, utf16Output);
}
