/*
 * Recognises list labels by shape. A label is a single bullet character or an enumerator: up to
 * three ASCII digits, up to five letters of ivxlc all in one case, or one non-CJK letter. The
 * enumerator may be wrapped in parentheses, or followed by ')' or '.'. Dotted numbers are accepted
 * except inside parentheses. firstToken cuts the token to test from a line's text.
 */
#include "ListLabel.h"

#include "Unicode.h"

namespace tet::layout {
namespace {

bool isBullet(char32_t c)
{
    constexpr std::u32string_view bullets = U"\u2022\u25E6\u2023\u25AA\u25AB\u25CF\u25CB\u25A0\u25A1\u25BA\u25B6"
                                            U"\u27A2\u2713\u2714\u2043\u2219\u00B7*\u2013-";
    return bullets.find(c) != std::u32string_view::npos;
}

bool isRoman(std::u32string_view s)
{
    if (s.empty() || s.size() > 5)
        return false;
    constexpr std::u32string_view lower = U"ivxlc", upper = U"IVXLC";
    bool allLower = s.find_first_not_of(lower) == std::u32string_view::npos;
    bool allUpper = s.find_first_not_of(upper) == std::u32string_view::npos;
    return allLower || allUpper;
}

bool isNumber(std::u32string_view s)
{
    if (s.empty() || s.size() > 3)
        return false;
    for (char32_t c : s) {
        if (c < U'0' || c > U'9')
            return false;
    }
    return true;
}

// "1", "a", "iv" or a dotted number "2.1.3".
bool isEnumeratorBody(std::u32string_view s, bool allowDotted)
{
    if (isNumber(s) || isRoman(s) || (s.size() == 1 && isLetter(s[0]) && !isCjk(s[0])))
        return true;
    auto dot = s.find(U'.');
    if (!allowDotted || dot == std::u32string_view::npos)
        return false;
    // The part before each dot must be a number, while the last part may be any body. For "2.1.3",
    // "2" is a number and "1.3" recurses to "1" and "3", so it passes; "a.1" fails.
    return isNumber(s.substr(0, dot)) && isEnumeratorBody(s.substr(dot + 1), true);
}

} // namespace

std::u32string_view firstToken(std::u32string_view text)
{
    // Without a blank the whole text is the token; empty text gives an empty token.
    return text.substr(0, text.find(U' '));
}

bool isListLabel(std::u32string_view token)
{
    // The bullet test comes before the length test, so a lone "-" or "*" is a label, but a bare
    // letter "a" is not.
    if (token.size() == 1 && isBullet(token[0]))
        return true;
    if (token.size() < 2)
        return false;
    // For "(iv)" the body "iv" is tested; dots are not allowed here, so "(2.1)" fails.
    if (token.front() == U'(' && token.back() == U')')
        return isEnumeratorBody(token.substr(1, token.size() - 2), false);
    if (token.back() == U')' || token.back() == U'.')
        return isEnumeratorBody(token.substr(0, token.size() - 1), true);
    // A dotted number without a final dot, as in "2.1".
    return token.find(U'.') != std::u32string_view::npos && isEnumeratorBody(token, true);
}

} // namespace tet::layout
