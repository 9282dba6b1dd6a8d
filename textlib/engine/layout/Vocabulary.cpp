/*
 * Collects the lowercased words of laid-out pages so layout rules can ask whether a word or a
 * hyphenated compound occurs in the document. addPage splits each paragraph's lines at spaces and
 * passes the tokens to addToken, and hasWord and hasHyphenated look up lowercased queries.
 */
#include "Vocabulary.h"

#include "Unicode.h"

namespace tet::layout {
namespace {

bool isWordCharacter(char32_t c)
{
    return isLetter(c) || isDigit(c);
}

bool endsCut(std::u32string_view text)
{
    return !text.empty() && (isHyphen(text.back()) || text.back() == softHyphen);
}

} // namespace

std::u32string_view Vocabulary::core(std::u32string_view token)
{
    std::size_t first = 0, last = token.size();
    while (first < last && !isWordCharacter(token[first]))
        ++first;
    while (last > first && !isWordCharacter(token[last - 1]))
        --last;
    return token.substr(first, last - first);
}

void Vocabulary::addToken(std::u32string_view token)
{
    std::u32string word = toLower(core(token));
    if (word.empty())
        return;
    std::size_t start = 0;
    bool compound = false;
    // Example: "Well-known," trims to "well-known" and adds "well", "known" and, since a hyphen
    // lies inside, the whole compound; core has already trimmed any hyphen at either end.
    for (std::size_t i = 0; i <= word.size(); ++i) {
        if (i < word.size() && !isHyphen(word[i]))
            continue;
        compound = compound || i < word.size();
        if (i > start)
            words_.insert(word.substr(start, i - start));
        start = i + 1;
    }
    if (compound)
        hyphenated_.insert(word);
}

void Vocabulary::addPage(int pageNumber, const PageLayout &page)
{
    // Each page number is taken once, so adding a page again changes nothing.
    if (!pages_.insert(pageNumber).second)
        return;
    for (const auto &paragraph : page.paragraphs) {
        bool previousCut = false;
        for (std::size_t index : paragraph) {
            std::u32string_view text = page.lines[index].text;
            bool cut = endsCut(text);
            std::size_t start = 0;
            while (start < text.size()) {
                std::size_t end = std::min(text.find(U' ', start), text.size());
                // The two halves of a word broken across lines are left out because neither is a
                // whole word: the last token of a line ending in a hyphen and the first token of
                // the next line.
                bool firstCut = start == 0 && previousCut;
                bool lastCut = end == text.size() && cut;
                if (!firstCut && !lastCut)
                    addToken(text.substr(start, end - start));
                start = end + 1;
            }
            previousCut = cut;
        }
    }
}

bool Vocabulary::hasWord(std::u32string_view word) const
{
    return words_.count(toLower(word)) > 0;
}

bool Vocabulary::hasHyphenated(std::u32string_view word) const
{
    return hyphenated_.count(toLower(word)) > 0;
}

} // namespace tet::layout
