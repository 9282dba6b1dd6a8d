/*
 * Gathers what the page steps report into one ConversionReport: running counts, the first
 * failure's page and reason, and per-page PageFact bits keyed by page number.
 */
#include "ConversionReport.h"

namespace nvpdf {

void ConversionReport::notePageFailure(std::int32_t page, std::string pageReason)
{
    // The post-increment tests the old count, so only the first failure sets the page and reason.
    if (failedPages++ == 0) {
        firstFailedPage = page;
        reason = std::move(pageReason);
    }
    pageFacts[page] |= Failed;
}

void ConversionReport::notePageRead(std::int32_t page, bool recognised, bool textless)
{
    if (recognised) {
        ++recognisedPages;
        pageFacts[page] |= Recognised;
    }
    if (textless) {
        ++textlessPages;
        pageFacts[page] |= Textless;
    }
}

} // namespace nvpdf
