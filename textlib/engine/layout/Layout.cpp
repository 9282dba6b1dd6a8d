/*
 * Turns a page's text lines into UTF-8 paragraphs. Each line's glyphs are joined and trimmed of
 * spaces, and blank lines are skipped. A line that breaks from the previous one in vertical gap,
 * size or horizontal overlap starts a new paragraph; otherwise it is joined on after a line feed,
 * or with the hyphen removed across a line-end hyphen.
 */
#include "Layout.h"

#include <cmath>

namespace tet::layout {
namespace {

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For U+00E9: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string lineText(const TextLine &line)
{
    std::u32string text;
    for (const Glyph &g : line.glyphs)
        text += g.c;
    // Only U+0020 is trimmed; an all-space line becomes empty and paragraphs() skips it.
    auto first = text.find_first_not_of(U' ');
    if (first == std::u32string::npos)
        return {};
    auto last = text.find_last_not_of(U' ');
    return text.substr(first, last - first + 1);
}

bool isLetter(char32_t c)
{
    // Latin-1 letters through Latin Extended-B, without the multiplication and division signs.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool isLower(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

float medianSize(const TextLine &line)
{
    // The middle glyph in drawing order, not a sorted median: sizes 10, 10, 8 give index 1, so 10.
    return line.glyphs.empty() ? 0 : line.glyphs[line.glyphs.size() / 2].size;
}

// A new paragraph starts where the next line does not continue the current
// one: a gap wider than the line's own height, a change of font size, or a
// line that does not sit below the previous one.
bool startsNewParagraph(const TextLine &previous, const TextLine &line)
{
    // The height is floored at 1 so that a zero-height box does not turn every small gap into a
    // break.
    float height = std::max(previous.box.height(), 1.0f);
    float gap = line.box.y0 - previous.box.y1;
    // Height 12: a gap of 7 exceeds 6 and breaks; an overlap deeper than 6 breaks too.
    if (gap > 0.5f * height || gap < -0.5f * height)
        return true;
    float sizeA = medianSize(previous), sizeB = medianSize(line);
    // Sizes 10 and 12 differ by 2, more than 1.2, so they break.
    if (std::fabs(sizeA - sizeB) > 0.1f * std::max(sizeA, sizeB))
        return true;
    return line.box.x0 > previous.box.x1 || line.box.x1 < previous.box.x0;
}

// Joins a line onto a paragraph, undoing a hyphenation at the line end.
void joinLine(std::u32string &paragraph, const std::u32string &line)
{
    if (paragraph.empty()) {
        paragraph = line;
        return;
    }
    char32_t last = paragraph.back();
    // A soft hyphen is always dropped and the lines joined, whatever letter follows.
    if (last == 0xAD) {
        paragraph.pop_back();
        paragraph += line;
        return;
    }
    bool hyphenAfterLetter = (last == U'-' || last == 0x2010) && paragraph.size() >= 2
                             && isLetter(paragraph[paragraph.size() - 2]);
    // "co-" then "operate" gives "cooperate"; "Smith-" then "Jones" keeps the hyphen and a line
    // feed.
    if (hyphenAfterLetter && !line.empty() && isLower(line.front())) {
        paragraph.pop_back();
        paragraph += line;
        return;
    }
    paragraph += U'\n';
    paragraph += line;
}

std::string toUtf8(const std::u32string &text)
{
    std::string out;
    // One byte per code point is the least the UTF-8 text can take.
    out.reserve(text.size());
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

} // namespace

std::vector<std::string> paragraphs(const PageText &page)
{
    std::vector<std::string> result;
    std::u32string current;
    const TextLine *previous = nullptr;
    for (const TextLine &line : page.lines) {
        std::u32string text = lineText(line);
        if (text.empty())
            continue;
        if (previous && startsNewParagraph(*previous, line)) {
            result.push_back(toUtf8(current));
            current.clear();
        }
        joinLine(current, text);
        // Only non-blank lines become previous, so skipped lines never affect the comparison.
        previous = &line;
    }
    // A page without text yields an empty vector.
    if (!current.empty())
        result.push_back(toUtf8(current));
    return result;
}

} // namespace tet::layout
