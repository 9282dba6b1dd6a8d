#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tet::layout {

// The words of one language, from a word list built in as sorted word
// hashes (see WordSet.h): the evidence for a hyphen at a line end where the
// document itself gives none.
class Lexicon {
public:
    // British and American English, from Debian's wbritish.
    static const Lexicon &english();

    // Case is ignored.
    bool hasWord(std::u32string_view word) const;
    // Most of the longer words of the text around a point, the words before
    // it and those after it, are words of the language, so that its words
    // are evidence there.
    bool isLanguageOf(std::u32string_view before, std::u32string_view after) const;

private:
    struct Count {
        std::size_t looked = 0, judged = 0, known = 0;
    };
    void count(std::u32string_view word, Count &count) const;

    Lexicon(const std::uint64_t *hashes, std::size_t count) : m_hashes(hashes), m_count(count) {}

    const std::uint64_t *m_hashes;
    std::size_t m_count;
};

} // namespace tet::layout
