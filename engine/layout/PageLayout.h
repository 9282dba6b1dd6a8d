#pragma once

#include "Line.h"

#include <vector>

namespace tet::layout {

// Where a paragraph starts and ends within its blocks, measured along its
// lines' direction: the evidence for joining it across a page break.
struct ParagraphEdges {
    // Of its first line past the start edge that most lines of its block share.
    float indent = 0;
    // After its last line, before the end edge of its block, beyond the
    // slack of ragged text.
    float room = 0;
    // Of the block that holds its last line.
    std::size_t blockLines = 0;
    // Its last line reaches the end edge of justified text: it was spread
    // to the full width, as a paragraph's last line is not.
    bool endsFlush = false;
};

// A page's lines and its paragraphs in reading order, each paragraph as the
// indices of its lines, with its edges at the same index.
struct PageLayout {
    std::vector<Line> lines;
    std::vector<std::vector<std::size_t>> paragraphs;
    std::vector<ParagraphEdges> edges;
};

} // namespace tet::layout
