#pragma once

namespace nvpdf {

// What the page step reports to the range walk.
enum class PageOutcome {
    Continue,      // go on with the next page number of the range
    AbandonRange,  // the page's TETML had no node at all: skip the rest of the range
};

} // namespace nvpdf
