#pragma once

#include "Line.h"

namespace tet::layout {

// Tests of single lines that paragraph building asks within a page and
// across a page break alike.

// Shifts (in ems) smaller than this are the same edge.
inline constexpr float sameEdge = 0.5f;

// The room a line must leave at its end for the next line's first word
// (wordWidth wide) to have fitted: the word and a blank before it.
float roomForNextWord(const Line &line, float wordWidth);

// Both horizontal, both bold or both regular, and of about the same size.
bool sameType(const Line &a, const Line &b);
// The line ends with a hyphen or a soft hyphen.
bool endsWithHyphen(const Line &line);
// The line starts with a list label followed by text.
bool startsWithLabel(const Line &line);
// A sentence ends with the last line and the first line starts the next
// with a capital: a paragraph may well end there.
bool endsSentenceBefore(const Line &last, const Line &first);

} // namespace tet::layout
