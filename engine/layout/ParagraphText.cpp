#include "ParagraphText.h"

#include "Dehyphenation.h"
#include "Unicode.h"

#include <algorithm>

namespace tet::layout {
namespace {

std::u32string_view lastToken(std::u32string_view text)
{
    std::size_t blank = text.rfind(U' ');
    return blank == std::u32string_view::npos ? text : text.substr(blank + 1);
}

// A dash set close to the word before it ("9:30–", "ledger—") binds to the
// next line's first word too.
bool endsWithClosedDash(std::u32string_view text)
{
    return text.size() >= 2 && (text.back() == 0x2013 || text.back() == 0x2014) && !isBlank(text[text.size() - 2]);
}

// Appends the next line, deciding what the line break becomes.
void appendLine(std::u32string &text, std::u32string_view line, const Vocabulary &vocabulary)
{
    if (text.empty()) {
        text = line;
        return;
    }
    char32_t last = text.back();
    if (last == softHyphen) {
        text.pop_back();
    } else if (isHyphen(last) && text.size() >= 2 && (isLetter(text[text.size() - 2]) || isDigit(text[text.size() - 2]))
               && !line.empty() && (isLetter(line.front()) || isDigit(line.front()))) {
        std::u32string_view before = lastToken(text);
        before.remove_suffix(1);
        if (!keepsHyphen(before, line.substr(0, line.find(U' ')), vocabulary))
            text.pop_back();
    } else if (!(isCjk(last) || (!line.empty() && isCjk(line.front())) || endsWithClosedDash(text))) {
        text += U'\n';
    }
    text += line;
}

} // namespace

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
            if (line[k] != softHyphen || (k + 1 == line.size() && !last))
                kept += line[k];
        }
        appendLine(text, kept, vocabulary);
    }
    return toUtf8(text);
}

} // namespace tet::layout
