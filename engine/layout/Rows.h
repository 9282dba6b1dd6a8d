#pragma once

#include "PageText.h"

#include <vector>

namespace tet::layout {

// A run of glyphs the PDF library kept together on one horizontal baseline,
// cut where a gap could be a column gutter.
struct Fragment {
    const TextLine *source = nullptr;
    std::size_t begin = 0, end = 0;  // glyph range in source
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
    std::vector<float> reach;  // reach[i]: the largest x1 of fragments 0..i
};

// Gaps narrower than this (in ems) are word spaces, however loose.
constexpr float minGutter = 0.8f;

bool isHorizontal(const TextLine &line);

// The page's horizontal text as rows, top to bottom.
std::vector<Row> buildRows(const PageText &page);

} // namespace tet::layout
