/*
 * Joins a paragraph's lines into one text, deciding at each line break whether a blank, nothing,
 * or the loss of the breaking hyphen goes between them. paragraphText walks the lines in order,
 * first strips soft hyphens that do not end a line, then appendLine asks lineBreak about the text
 * built so far. Because lineBreak looks at that text, each line must be appended before the next
 * break is judged.
 */
#include "ParagraphText.h"

#include "Dehyphenation.h"
#include "Unicode.h"

#include <algorithm>

namespace tet::layout {
namespace {

std::u32string_view lastToken(std::u32string_view text)
{
    std::size_t blank = text.rfind(U' ');
    // With no blank, the whole text counts as one token.
    return blank == std::u32string_view::npos ? text : text.substr(blank + 1);
}

// A dash set close to the word before it ("9:30–", "ledger—") binds to the
// next line's first word too.
bool endsWithClosedDash(std::u32string_view text)
{
    // The size check makes text[size - 2] valid. "ledger—" joins close, while "ledger —" gets a
    // blank.
    return text.size() >= 2 && (text.back() == 0x2013 || text.back() == 0x2014) && !isBlank(text[text.size() - 2]);
}

// Appends the next line, as the line break between them asks.
void appendLine(std::u32string &text, std::u32string_view line, const Vocabulary &vocabulary)
{
    switch (lineBreak(text, line, vocabulary)) {
    case LineBreak::Blank: text += U'\n'; break;
    case LineBreak::Close: break;
    // Removes the hyphen already in the text before the next line is appended.
    case LineBreak::DropLast: text.pop_back(); break;
    }
    text += line;
}

} // namespace

LineBreak lineBreak(std::u32string_view text, std::u32string_view next, const Vocabulary &vocabulary)
{
    // The first line has nothing before it to separate from.
    if (text.empty())
        return LineBreak::Close;
    const char32_t last = text.back();
    if (last == softHyphen)
        return LineBreak::DropLast;
    if (isHyphen(last) && text.size() >= 2 && (isLetter(text[text.size() - 2]) || isDigit(text[text.size() - 2]))
        && !next.empty() && (isLetter(next.front()) || isDigit(next.front()))) {
        // For "well-" then "known", before becomes "well" and the next word is "known", taken up
        // to its first blank.
        std::u32string_view before = lastToken(text);
        before.remove_suffix(1);
        return keepsHyphen(before, next.substr(0, next.find(U' ')), vocabulary, text, next) ? LineBreak::Close
                                                                                            : LineBreak::DropLast;
    }
    if (isCjk(last) || (!next.empty() && isCjk(next.front())) || endsWithClosedDash(text))
        return LineBreak::Close;
    return LineBreak::Blank;
}

std::string paragraphText(const std::vector<Line> &lines, const std::vector<std::size_t> &paragraph,
                          const Vocabulary &vocabulary)
{
    std::u32string text;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        std::u32string_view line = lines[paragraph[i]].text;
        if (line.find(softHyphen) == std::u32string_view::npos) {
            appendLine(text, line, vocabulary);
            continue;
        }
        // A soft hyphen inside a line marks a possible break not taken.
        std::u32string kept;
        bool last = i + 1 == paragraph.size();
        for (std::size_t k = 0; k < line.size(); ++k) {
            // A soft hyphen is kept only at the end of a line that is not the last, so lineBreak
            // sees it and returns DropLast.
            if (line[k] != softHyphen || (k + 1 == line.size() && !last))
                kept += line[k];
        }
        appendLine(text, kept, vocabulary);
    }
    return toUtf8(text);
}

} // namespace tet::layout
