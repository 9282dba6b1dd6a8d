#pragma once

#include "Line.h"

#include <vector>

namespace tet::layout {

// A page's lines and its paragraphs in reading order, each paragraph as the
// indices of its lines.
struct PageLayout {
    std::vector<Line> lines;
    std::vector<std::vector<std::size_t>> paragraphs;
};

} // namespace tet::layout
