#include "Bidi.h"

#include "Unicode.h"

#include <algorithm>
#include <vector>

namespace tet::layout {
namespace {

enum class Strength { LeftToRight, RightToLeft, Neutral };

Strength strengthOf(char32_t c)
{
    if (isRightToLeft(c) && !isDigit(c))
        return Strength::RightToLeft;
    if (isLetter(c) || isDigit(c))
        return Strength::LeftToRight;
    return Strength::Neutral;
}

// Embedding levels as the bidirectional algorithm assigns them, simplified:
// strong characters take their own direction, a neutral one takes that of
// its strong neighbours when both agree and the base direction otherwise.
std::vector<int> levelsOf(std::u32string_view text, bool baseRightToLeft)
{
    const int base = baseRightToLeft ? 1 : 0;
    const int rtl = 1, ltr = baseRightToLeft ? 2 : 0;
    std::vector<Strength> strength(text.size());
    std::transform(text.begin(), text.end(), strength.begin(), strengthOf);
    std::vector<int> levels(text.size(), base);
    for (std::size_t i = 0; i < text.size();) {
        if (strength[i] != Strength::Neutral) {
            levels[i] = strength[i] == Strength::RightToLeft ? rtl : ltr;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && strength[end] == Strength::Neutral)
            ++end;
        bool agree = i > 0 && end < text.size() && strength[i - 1] == strength[end];
        int level = agree ? (strength[end] == Strength::RightToLeft ? rtl : ltr) : base;
        std::fill(levels.begin() + static_cast<long>(i), levels.begin() + static_cast<long>(end), level);
        i = end;
    }
    return levels;
}

} // namespace

bool isRightToLeftText(std::u32string_view text)
{
    if (std::none_of(text.begin(), text.end(), isRightToLeft))
        return false;
    std::size_t rtlCount = std::count_if(text.begin(), text.end(),
                                         [](char32_t c) { return strengthOf(c) == Strength::RightToLeft; });
    std::size_t ltrCount = std::count_if(text.begin(), text.end(),
                                         [](char32_t c) { return strengthOf(c) == Strength::LeftToRight; });
    return rtlCount > 0 && rtlCount >= ltrCount;
}

std::u32string visualToLogical(std::u32string_view visual)
{
    if (std::none_of(visual.begin(), visual.end(), isRightToLeft))
        return std::u32string(visual);
    std::vector<int> levels = levelsOf(visual, isRightToLeftText(visual));
    std::u32string text(visual);
    // Reversing every run at or above each level, lowest level first, undoes
    // the reordering that made the visual line from the logical one.
    int highest = *std::max_element(levels.begin(), levels.end());
    for (int level = 1; level <= highest; ++level) {
        for (std::size_t i = 0; i < text.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && levels[end] >= level)
                ++end;
            std::reverse(text.begin() + static_cast<long>(i), text.begin() + static_cast<long>(end));
            std::reverse(levels.begin() + static_cast<long>(i), levels.begin() + static_cast<long>(end));
            i = end;
        }
    }
    return text;
}

} // namespace tet::layout
