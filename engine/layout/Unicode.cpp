#include "Unicode.h"

namespace tet::layout {

bool isWideBlank(char32_t c)
{
    return c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x3000;
}

bool isDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= 0x660 && c <= 0x669) || (c >= 0xFF10 && c <= 0xFF19);
}

bool isCjkCharacter(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x2FDF)      // radicals
           || (c >= 0x3000 && c <= 0x30FF)   // CJK punctuation, kana
           || (c >= 0x3100 && c <= 0x31FF)   // bopomofo, kana extensions
           || (c >= 0x3400 && c <= 0x4DBF)   // Han extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // Han
           || (c >= 0xAC00 && c <= 0xD7AF)   // Hangul
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFE10 && c <= 0xFE1F)   // vertical punctuation
           || (c >= 0xFE30 && c <= 0xFE4F)   // CJK compatibility forms
           || (c >= 0xFF00 && c <= 0xFF0F)   // full-width punctuation
           || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65)
           || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isRightToLeftCharacter(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool isLetterBeyondAscii(char32_t c)
{
    if (c < 0xC0)
        return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7)
        return false;
    if (c <= 0x24F)
        return true;  // Latin-1 and Latin Extended letters
    return (c >= 0x370 && c <= 0x52F && c != 0x37E && c != 0x387)  // Greek, Cyrillic
           || (c >= 0x1E00 && c <= 0x1FFF)                         // Latin and Greek extended
           || (isRightToLeft(c) && !(c >= 0x660 && c <= 0x66D)) || isCjk(c);
}

char32_t toLowerBeyondAscii(char32_t c)
{
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x178 && c != 0x17F) {
        // Latin Extended-A pairs upper and lower case as even/odd, with a
        // shift of the pairing in 0x139..0x148 and 0x179..0x17E.
        bool oddIsUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        bool isOdd = (c & 1) != 0;
        if (isOdd == oddIsUpper)
            return c + 1;
    }
    return c;
}

bool isUpper(char32_t c)
{
    return toLower(c) != c;
}

std::u32string toLower(std::u32string_view text)
{
    std::u32string out(text);
    for (char32_t &c : out)
        c = toLower(c);
    return out;
}

bool isHyphen(char32_t c)
{
    return c == U'-' || c == 0x2010;
}

std::u32string_view ligatureLetters(char32_t ligature)
{
    switch (ligature) {
    case 0xFB00: return U"ff";
    case 0xFB01: return U"fi";
    case 0xFB02: return U"fl";
    case 0xFB03: return U"ffi";
    case 0xFB04: return U"ffl";
    default: return U"st";  // U+FB05 and U+FB06
    }
}

// Sized first and written through a pointer: appending byte by byte took
// a call per byte, most of the cost of turning a page's text into UTF-8.
std::string toUtf8(std::u32string_view text)
{
    std::size_t length = 0;
    for (char32_t c : text)
        length += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    std::string out(length, '\0');
    char *p = out.data();
    for (char32_t c : text) {
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<char>(0xF0 | (c >> 18));
            *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace tet::layout
