#pragma once

#include "Blocks.h"

#include <vector>

namespace tet::layout {

// The blocks in the order a reader meets them: a lone row of small text at
// the top or bottom edge (running header, footer) first or last, and in
// between, a block before every block below it in its column and whole
// columns from left to right, unless something spanning both columns lies
// between them (a title or figure across the page).
std::vector<std::size_t> readingOrder(const std::vector<Block> &blocks, const std::vector<Line> &lines);

} // namespace tet::layout
