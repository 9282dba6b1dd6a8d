#include "ConversionReport.h"

namespace nvpdf {

void ConversionReport::notePageFailure(std::int32_t page, std::string pageReason)
{
    if (failedPages++ == 0) {
        firstFailedPage = page;
        reason = std::move(pageReason);
    }
}

} // namespace nvpdf
