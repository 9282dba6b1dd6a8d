#pragma once

#include <string>

namespace tet::layout {

// Turns a line read left to right off the page into logical order: runs of
// right-to-left script are reversed, numbers and left-to-right words inside
// them keep their own order, and a line whose script is mainly right to left
// has its runs in right-to-left order. Lines without such script are
// returned unchanged.
std::u32string visualToLogical(std::u32string_view visual);

// Whether a line's base direction is right to left: it has at least as many
// right-to-left letters as left-to-right letters, and some; digits count
// for neither.
bool isRightToLeftText(std::u32string_view text);

} // namespace tet::layout
