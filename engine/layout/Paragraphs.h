#pragma once

#include "Blocks.h"
#include "PageLayout.h"

#include <vector>

namespace tet::layout {

// Groups the lines of blocks given in reading order into paragraphs. Inside
// a block a paragraph ends before a line that starts a list item, is
// indented past the paragraph's own lines, or changes between bold and
// regular type, and after a line with room left for the next line's first
// word. A block ends its paragraph unless the next block continues it at
// the top of the next column. Reads the layout's lines and sets its
// paragraphs and their edges.
void buildParagraphs(PageLayout &layout, const std::vector<Block> &blocks, const std::vector<std::size_t> &order);

} // namespace tet::layout
