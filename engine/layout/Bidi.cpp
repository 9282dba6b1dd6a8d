#include "Bidi.h"

#include "Unicode.h"

#include <algorithm>
#include <vector>

namespace tet::layout {
namespace {

enum class Strength { LeftToRight, RightToLeft, Number, Neutral };

Strength strengthOf(char32_t c)
{
    if (isDigit(c))
        return Strength::Number;
    if (isRightToLeft(c))
        return Strength::RightToLeft;
    if (isLetter(c))
        return Strength::LeftToRight;
    return Strength::Neutral;
}

// Signs that belong to a number they touch: "15%", "$12", "20°".
bool isNumberSign(char32_t c)
{
    constexpr std::u32string_view signs = U"%$#+\u00B0\u00A3\u00A5\u20AC\u2030\u066A";
    return signs.find(c) != std::u32string_view::npos;
}

// Separators inside a number: "6:30", "3,000", "1.5", "1/2".
bool isNumberSeparator(char32_t c)
{
    return c == U':' || c == U',' || c == U'.' || c == U'/' || c == 0x066B || c == 0x066C;
}

// A number takes in the signs next to it and the separators between its
// digits, so that it stays one left-to-right run.
void joinNumbers(std::u32string_view text, std::vector<Strength> &strength)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (strength[i] != Strength::Neutral)
            continue;
        const bool before = i > 0 && strength[i - 1] == Strength::Number;
        const bool after = i + 1 < text.size() && strength[i + 1] == Strength::Number;
        if ((isNumberSeparator(text[i]) && before && after) || (isNumberSign(text[i]) && (before || after)))
            strength[i] = Strength::Number;
    }
    // A sign before the number ("$12") was met before its digits were.
    for (std::size_t i = text.size(); i-- > 1;) {
        if (strength[i - 1] == Strength::Neutral && isNumberSign(text[i - 1]) && strength[i] == Strength::Number)
            strength[i - 1] = Strength::Number;
    }
}

// Embedding levels as the bidirectional algorithm assigns them, simplified:
// letters take their own direction, numbers are left to right; a run of
// neutral characters takes the direction of the characters around it when
// both agree (a number counting as right to left there) and the base
// direction otherwise.
std::vector<int> levelsOf(std::u32string_view text, bool baseRightToLeft)
{
    const int base = baseRightToLeft ? 1 : 0;
    const int rtl = 1, ltr = baseRightToLeft ? 2 : 0;
    std::vector<Strength> strength(text.size());
    std::transform(text.begin(), text.end(), strength.begin(), strengthOf);
    joinNumbers(text, strength);
    auto aroundNeutrals = [&](std::size_t i) {
        return strength[i] == Strength::Number ? Strength::RightToLeft : strength[i];
    };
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
        bool agree = i > 0 && end < text.size() && aroundNeutrals(i - 1) == aroundNeutrals(end);
        int level = agree ? (aroundNeutrals(end) == Strength::RightToLeft ? rtl : ltr) : base;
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
    // Letters decide; digits are no evidence of either direction.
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
