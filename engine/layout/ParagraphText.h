#pragma once

#include "PageLayout.h"
#include "Vocabulary.h"

#include <string>
#include <vector>

namespace tet::layout {

// What a line break inside a paragraph becomes when the lines are joined.
enum class LineBreak {
    Blank,     // a blank between the words
    Close,     // nothing: CJK text, a dash set close, a real hyphen
    DropLast,  // the hyphen that broke a word goes
};

// The break between text and the next line of the same paragraph.
LineBreak lineBreak(std::u32string_view text, std::u32string_view next, const Vocabulary &vocabulary);

// A paragraph's text in UTF-8: its lines joined by "\n", a word hyphenated
// at a line end joined again, soft hyphens removed, and no break between
// lines where CJK text runs on.
std::string paragraphText(const std::vector<Line> &lines, const std::vector<std::size_t> &paragraph,
                          const Vocabulary &vocabulary);

} // namespace tet::layout
