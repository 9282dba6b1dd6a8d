#pragma once

#include "PageText.h"

#include <string>
#include <vector>

namespace tet::layout {

// Where a word of a line lies on the page; a CJK character counts as a word.
struct WordSpan {
    float x0 = 0, x1 = 0;
};

// One line of text as a reader sees it: the glyphs of one baseline within
// one column, in reading order.
struct Line {
    std::u32string text;          // logical order, single blanks between words
    std::vector<WordSpan> words;  // left to right
    Box box;                      // x from the glyphs, y from baseline and size
    float baseline = 0;
    float size = 0;
    bool bold = false;            // every letter in a bold font
    bool horizontal = true;
    bool rightToLeft = false;     // base direction: the line starts at its right end
    bool startsWithMark = false;  // a raised, smaller first character: a footnote's mark
};

} // namespace tet::layout
