#pragma once

#include "PageOutcome.h"
#include "nvpdf.h"

#include <cstdint>

namespace nvpdf {

// What the range walk asks of its caller, once per page number.
class RangeWalkHooks {
public:
    virtual ~RangeWalkHooks() = default;
    // Read before every page number, in range or not.
    virtual bool cancelRequested() = 0;
    // Run for page numbers from 1 to the page count only.
    virtual PageOutcome convertPage(std::int32_t page) = 0;
};

enum class WalkResult { Completed, Cancelled };

// The range walk of getText: for each element of ranges[0..count), in array
// order, normalise it in place (normaliseRange) and walk its page numbers
// first..last in ascending order. A skipped range reads nothing; a cancel
// request stops the walk at once (later elements stay as they were); an
// abandoned range goes on with the next element. count <= 0 or a null
// ranges walks nothing.
WalkResult walkRanges(PageRange *ranges, std::int32_t count, std::int32_t pageCount, RangeWalkHooks &hooks);

} // namespace nvpdf
