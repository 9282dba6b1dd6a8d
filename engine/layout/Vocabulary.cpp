/*
 * Gathers word evidence from laid-out pages. addPage splits each paragraph's lines at spaces,
 * drops the pieces cut by a line-end hyphen, and passes the rest to addToken, which stores hashes
 * of the hyphen-free parts and of whole hyphenated compounds for hasWord and hasHyphenated to look
 * up.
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
    std::u32string_view word = core(token);
    if (word.size() < minLength)
        return;
    WordHash whole, part;
    bool compound = false, partEmpty = true;
    // Example: "well-known" stores "well" and "known" in m_words and the whole form in
    // m_hyphenated; a part shorter than minLength is stored too, though hasWord never matches it.
    for (char32_t c : word) {
        whole.add(c);
        if (isHyphen(c)) {
            compound = true;
            if (!partEmpty)
                m_words.insert(part.value());
            part = WordHash();
            partEmpty = true;
        } else {
            part.add(c);
            partEmpty = false;
        }
    }
    if (!partEmpty)
        m_words.insert(part.value());
    if (compound)
        m_hyphenated.insert(whole.value());
}

void Vocabulary::addPage(int pageNumber, const PageLayout &page)
{
    // insert reports false for a page number already seen, so laying a page out again adds
    // nothing.
    if (!m_pages.insert(pageNumber).second)
        return;
    for (const auto &paragraph : page.paragraphs) {
        bool previousCut = false;
        for (std::size_t index : paragraph) {
            std::u32string_view text = page.lines[index].text;
            bool cut = endsCut(text);
            std::size_t start = 0;
            while (start < text.size()) {
                // find returns npos after the last space; min clamps it to the line's end. Doubled
                // spaces give empty tokens, which addToken drops.
                std::size_t end = std::min(text.find(U' ', start), text.size());
                // A line's first token finishes a word cut on the line before, and the last token
                // of a line ending in a hyphen is only its first half; neither is a whole word.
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
    return word.size() >= minLength && m_words.contains(hashOf(word));
}

bool Vocabulary::hasHyphenated(std::u32string_view word) const
{
    return m_hyphenated.contains(hashOf(word));
}

} // namespace tet::layout
