#pragma once

#include "Lexicon.h"
#include "Vocabulary.h"

#include <string_view>

namespace tet::layout {

// Whether a hyphen at a line end belongs to the word ("well-known") rather
// than to the line break ("inex-pensive"). before is the last word of the
// line without its hyphen, after the first word of the next line. The
// document's own usage decides first; without it, a break the hyphenation
// of a typesetter would not make (one letter before it, digits, a capital
// after it, a word already hyphenated) marks a real hyphen, and so do two
// words that make no word together ("first-aid", "north-facing") in text
// whose language is known: the text up to the hyphen and the line after it.
bool keepsHyphen(std::u32string_view before, std::u32string_view after, const Vocabulary &vocabulary,
                 std::u32string_view textBefore = {}, std::u32string_view lineAfter = {});

} // namespace tet::layout
