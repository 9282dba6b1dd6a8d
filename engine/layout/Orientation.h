#pragma once

#include "PageText.h"

#include <vector>

namespace tet::layout {

// The page's text split by the direction it reads in, each part turned so
// that its lines read left to right with later lines below: text turned by
// a quarter or half turn (rotated pages, sideways tables) and vertical
// writing, whose columns read top to bottom and right to left, come out as
// ordinary rows. CJK characters drawn one by one down a column count as
// vertical writing. The part with the most characters comes first; text at
// other angles stays in the upright part as the library drew it. Empty when
// the whole page reads upright.
std::vector<PageText> uprightParts(const PageText &page);

} // namespace tet::layout
