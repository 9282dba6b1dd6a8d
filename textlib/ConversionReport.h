#pragma once

#include <cstdint>
#include <string>

namespace nvpdf {

// What one getText call tells beyond its result code.
struct ConversionReport {
    std::int32_t failedPages = 0;
    std::int32_t firstFailedPage = 0;  // 0 when no page failed
    // Why the call failed; for a call that succeeded, why its first failed
    // page failed; empty when nothing failed.
    std::string reason;
    bool outputNameTaken = false;  // the caller asked not to replace, and the name was taken

    // Counts a failed page; the first one's reason is kept.
    void notePageFailure(std::int32_t page, std::string pageReason);
};

} // namespace nvpdf
