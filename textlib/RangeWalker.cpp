#include "RangeWalker.h"

#include "RangeNormaliser.h"

namespace nvpdf {

WalkResult walkRanges(PageRange *ranges, std::int32_t count, std::int32_t pageCount, RangeWalkHooks &hooks)
{
    if (ranges == nullptr)
        return WalkResult::Completed;
    for (std::int32_t i = 0; i < count; ++i) {
        PageRange &range = ranges[i];
        if (!normaliseRange(range, pageCount))
            continue;
        // 64-bit counter: a range may end at INT32_MAX.
        for (std::int64_t page = range.first; page <= range.last; ++page) {
            if (hooks.cancelRequested())
                return WalkResult::Cancelled;
            if (page < 1 || page > pageCount)
                continue;
            if (hooks.convertPage(static_cast<std::int32_t>(page)) == PageOutcome::AbandonRange)
                break;
        }
    }
    return WalkResult::Completed;
}

} // namespace nvpdf
