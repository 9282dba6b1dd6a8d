#pragma once

#include "PageText.h"

#include <string>
#include <vector>

namespace tet::layout {

// The paragraphs of a page in reading order, as UTF-8. Within a paragraph,
// lines are separated by "\n"; words hyphenated at a line end are joined.
std::vector<std::string> paragraphs(const PageText &page);

} // namespace tet::layout
