#pragma once

#include "PageLayout.h"
#include "WordSet.h"

#include <set>
#include <string_view>

namespace tet::layout {

// The word forms a document uses, gathered page by page, as evidence for
// undoing hyphenation: a form seen whole inside a line is a real word.
// Words cut at a line end are left out. Lookups ignore case. Words are kept
// as 64-bit hashes: the set is built for every page, and a collision costs
// no more than one undecided hyphen.
class Vocabulary {
public:
    // Adds the page's words once, however often the page is laid out.
    void addPage(int pageNumber, const PageLayout &page);

    bool hasWord(std::u32string_view word) const;
    // A compound written with a hyphen, such as "well-known".
    bool hasHyphenated(std::u32string_view word) const;

    // The word without the punctuation around it: "(well-known)," -> "well-known".
    static std::u32string_view core(std::u32string_view token);

private:
    // Shorter words are not hyphenated, so they are no evidence.
    static constexpr std::size_t minLength = 4;

    void addToken(std::u32string_view token);

    std::set<int> m_pages;
    WordSet m_words;
    WordSet m_hyphenated;
};

} // namespace tet::layout
