#pragma once

#include "PageLayout.h"
#include "PageText.h"
#include "Vocabulary.h"

#include <string>
#include <vector>

namespace tet::layout {

// Finds a page's lines, reading order and paragraphs.
PageLayout analysePage(const PageText &page);

// The paragraphs of an analysed page as UTF-8, in reading order. Within a
// paragraph, lines are separated by "\n"; words hyphenated at a line end are
// joined, using the vocabulary as evidence.
std::vector<std::string> paragraphTexts(const PageLayout &page, const Vocabulary &vocabulary);

} // namespace tet::layout
