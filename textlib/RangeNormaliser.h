#pragma once

#include "nvpdf.h"

#include <cstdint>

namespace nvpdf {

// Normalises one page range against the page count, in place,
// in this order:
//   1. last <= pageCount and first < 1: first becomes 1;
//   2. 1 <= first <= pageCount < last: last becomes pageCount;
//   3. first > last: the two are exchanged.
// Returns false when the range is to be skipped: first == last and that page
// lies below 1 or above pageCount. Other ranges may still reach outside the
// document (e.g. (12, 15) of 10 pages); the walk visits those page numbers
// without output.
bool normaliseRange(PageRange &range, std::int32_t pageCount);

} // namespace nvpdf
