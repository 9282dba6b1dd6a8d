#pragma once

#include <string_view>

namespace tet::layout {

// True for a list item's label: a bullet, or an enumerator such as "1.",
// "2.1", "a)", "(iv)".
bool isListLabel(std::u32string_view token);

// The first blank-separated token of text.
std::u32string_view firstToken(std::u32string_view text);

} // namespace tet::layout
