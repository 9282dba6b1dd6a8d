#pragma once

#include <string>
#include <string_view>

// Character classes the layout rules need, for the scripts met in documents.
namespace tet::layout {

// The tests of the first characters of Unicode are inline: layout runs
// them for every glyph of every page.
bool isWideBlank(char32_t c);
inline bool isBlank(char32_t c)
{
    return c == U' ' || (c >= 0xA0 && isWideBlank(c)) || c == U'\t';
}
bool isLetterBeyondAscii(char32_t c);
inline bool isLetter(char32_t c)
{
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return isLetterBeyondAscii(c);
}
bool isUpper(char32_t c);
bool isDigit(char32_t c);
// Han, kana, Hangul and CJK punctuation: written without blanks between words.
bool isCjkCharacter(char32_t c);
inline bool isCjk(char32_t c)
{
    return c >= 0x2E80 && isCjkCharacter(c);
}
// Hebrew, Arabic and related scripts, written right to left.
bool isRightToLeftCharacter(char32_t c);
inline bool isRightToLeft(char32_t c)
{
    return c >= 0x0590 && isRightToLeftCharacter(c);
}
// Hyphen-minus and the Unicode hyphen; not the soft hyphen.
bool isHyphen(char32_t c);
constexpr char32_t softHyphen = 0xAD;

char32_t toLowerBeyondAscii(char32_t c);
inline char32_t toLower(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + 32 : c;
    return toLowerBeyondAscii(c);
}
std::u32string toLower(std::u32string_view text);

// A ligature character (U+FB00..U+FB06) as its letters; other characters as
// themselves. Inline for the others, which are nearly all.
std::u32string_view ligatureLetters(char32_t ligature);
inline std::u32string_view expandLigature(const char32_t &c)
{
    return c >= 0xFB00 && c <= 0xFB06 ? ligatureLetters(c) : std::u32string_view(&c, 1);
}

std::string toUtf8(std::u32string_view text);

} // namespace tet::layout
