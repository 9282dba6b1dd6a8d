/*
 * Tests of single lines used when deciding whether two lines belong to one paragraph: same type, a
 * hyphen at the end, a list label at the start, a sentence ending before a capital, and the room a
 * next word needs. The sentence tests first strip closing marks from the end or opening marks from
 * the start.
 */
#include "LineKind.h"

#include "ListLabel.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet::layout {
namespace {

bool isClosingMark(char32_t c)
{
    return c == U'"' || c == U'\'' || c == U')' || c == U']' || c == 0x2019 || c == 0x201D || c == 0xBB;
}

bool isOpeningMark(char32_t c)
{
    return c == U'"' || c == U'\'' || c == U'(' || c == U'[' || c == 0x2018 || c == 0x201C || c == 0xAB;
}

// Closing quotes and brackets are stripped first, so text ending in `end."` or `2).` still ends a
// sentence.
bool endsSentence(std::u32string_view text)
{
    while (!text.empty() && isClosingMark(text.back()))
        text.remove_suffix(1);
    return !text.empty() && std::u32string_view(U".!?\u2026\u3002\uFF01\uFF1F").find(text.back()) != std::u32string_view::npos;
}

bool startsWithCapital(std::u32string_view text)
{
    while (!text.empty() && isOpeningMark(text.front()))
        text.remove_prefix(1);
    return !text.empty() && isUpper(text.front());
}

} // namespace

bool sameType(const Line &a, const Line &b)
{
    // With sizes 10 and 10.9 the difference 0.9 is within 1.09, so they match; a vertical line
    // never matches.
    return a.horizontal && b.horizontal && a.bold == b.bold && std::fabs(a.size - b.size) <= 0.1f * std::max(a.size, b.size);
}

bool endsWithHyphen(const Line &line)
{
    return !line.text.empty() && (isHyphen(line.text.back()) || line.text.back() == softHyphen);
}

bool startsWithLabel(const Line &line)
{
    // More than one word and a blank are needed, so a line holding only "1." does not start with a
    // label.
    return line.words.size() > 1 && line.text.find(U' ') != std::u32string::npos
           && isListLabel(firstToken(line.text));
}

bool endsSentenceBefore(const Line &last, const Line &first)
{
    return endsSentence(last.text) && startsWithCapital(first.text);
}

float roomForNextWord(const Line &line, float wordWidth)
{
    // The blank before the word, in ems.
    constexpr float blankWidth = 0.3f;
    // For a line of size 10 and a word 20 wide, 3 + 20 = 23.
    return blankWidth * line.size + wordWidth;
}

} // namespace tet::layout
