#include "RangeNormaliser.h"

#include <utility>

namespace nvpdf {

bool normaliseRange(PageRange &range, std::int32_t pageCount)
{
    if (range.last <= pageCount && range.first < 1)
        range.first = 1;
    if (range.first >= 1 && range.first <= pageCount && pageCount < range.last)
        range.last = pageCount;
    if (range.first > range.last)
        std::swap(range.first, range.last);
    if (range.first == range.last && (range.first < 1 || range.first > pageCount))
        return false;
    return true;
}

} // namespace nvpdf
