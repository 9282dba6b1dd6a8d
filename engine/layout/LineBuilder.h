#pragma once

#include "Line.h"
#include "PageText.h"

#include <vector>

namespace tet::layout {

// The page's lines: glyphs regrouped by baseline and column whatever order
// they were drawn in, duplicated glyphs (fake bold) dropped, blanks put where
// the gaps between glyphs show them, ligatures expanded, right-to-left text
// in logical order. Text in other directions keeps the library's lines.
std::vector<Line> buildLines(const PageText &page);

} // namespace tet::layout
