#pragma once

#include <string>
#include <string_view>

// Character classes the layout rules need, for the scripts met in documents.
namespace tet::layout {

bool isBlank(char32_t c);
bool isLetter(char32_t c);
bool isUpper(char32_t c);
bool isDigit(char32_t c);
// Han, kana, Hangul and CJK punctuation: written without blanks between words.
bool isCjk(char32_t c);
// Hebrew, Arabic and related scripts, written right to left.
bool isRightToLeft(char32_t c);
// Hyphen-minus and the Unicode hyphen; not the soft hyphen.
bool isHyphen(char32_t c);
constexpr char32_t softHyphen = 0xAD;

char32_t toLower(char32_t c);
std::u32string toLower(std::u32string_view text);

// A ligature character (U+FB00..U+FB06) as its letters; other characters as
// themselves.
std::u32string_view expandLigature(const char32_t &c);

std::string toUtf8(std::u32string_view text);

} // namespace tet::layout
