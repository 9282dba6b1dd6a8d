#pragma once

#include "PageText.h"

#include <vector>

namespace tet::layout {

// A run of glyphs the PDF library kept together on one horizontal baseline.
struct Fragment {
    const TextLine *source = nullptr;
    float baseline = 0;
    float size = 0;
    float x0 = 0, x1 = 0;  // extent of the visible glyphs
};

// Fragments sharing a baseline across the whole page, left to right. Text
// drawn word by word or column by column comes together here again.
struct Row {
    float baseline = 0;
    float size = 0;
    std::vector<Fragment> fragments;
};

bool isHorizontal(const TextLine &line);

// The page's horizontal text as rows, top to bottom.
std::vector<Row> buildRows(const PageText &page);

} // namespace tet::layout
