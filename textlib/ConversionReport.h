#pragma once

#include <cstdint>
#include <map>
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
    std::int32_t recognisedPages = 0;  // pages walked whose text was recognised from their image
    std::int32_t textlessPages = 0;    // pages walked, read in full, with images but no text
    // The PageFact bits of every page number walked that has any.
    std::map<std::int32_t, std::uint8_t> pageFacts;

    enum PageFact : std::uint8_t { Recognised = 1, Textless = 2, Failed = 4 };

    // Counts a failed page; the first one's reason is kept.
    void notePageFailure(std::int32_t page, std::string pageReason);
    // Counts what a page read in full or in part gave.
    void notePageRead(std::int32_t page, bool recognised, bool textless);
};

} // namespace nvpdf
