#pragma once

#include "PageLayout.h"
#include "Vocabulary.h"

#include <string>
#include <vector>

namespace tet::layout {

// A paragraph's text in UTF-8: its lines joined by "\n", a word hyphenated
// at a line end joined again, soft hyphens removed, and no break between
// lines where CJK text runs on.
std::string paragraphText(const std::vector<Line> &lines, const std::vector<std::size_t> &paragraph,
                          const Vocabulary &vocabulary);

} // namespace tet::layout
