#pragma once

#include "Line.h"

#include <vector>

namespace tet::layout {

// Lines that follow one another down one column at the usual line pitch:
// the units that reading order arranges. A block ends where the next line
// is farther away, differs in size, or where the column forks or merges
// (a title over two columns, a footer under them).
struct Block {
    std::vector<std::size_t> lines;  // indices into the page's lines, top to bottom
    Box box;
    bool cell = false;  // one cell of a table whose rows are set at the line pitch
};

// Columns of a table whose rows lie at the line pitch come out as blocks
// of several lines side by side, one per table column: those are cut into
// one block per cell.
std::vector<Block> buildBlocks(const std::vector<Line> &lines);

bool overlapsHorizontally(const Box &a, const Box &b);
// The vertical spans share more than half the lower of the two boxes: they
// stand level, not merely touching.
bool standLevel(const Box &a, const Box &b);

} // namespace tet::layout
