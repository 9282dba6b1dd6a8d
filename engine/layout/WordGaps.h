#pragma once

#include <vector>

namespace tet::layout {

// The gap (in ems) from which a blank is seen between the letters of a line
// drawn without blank characters. Most such lines leave letters touching and
// words apart by a clear step, whatever the spacing: tight kerning puts
// words a tenth of an em apart, letter-spaced capitals put letters a
// quarter of an em apart and words further. The threshold goes in the
// first clear step above the median gap; without one it is the usual word
// gap. gaps: between neighbouring glyphs, in ems; reordered.
float wordGapThreshold(std::vector<float> &gaps);

// The threshold for lines that do contain blanks or show no clear step.
constexpr float usualWordGap = 0.15f;

} // namespace tet::layout
