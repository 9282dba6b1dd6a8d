#include "Lexicon.h"

#include "Vocabulary.h"
#include "WordSet.h"

#include <algorithm>

namespace tet::layout {

extern const std::uint64_t kEnglishWords[];
extern const std::size_t kEnglishWordsCount;

namespace {

// Words shorter than this are too few letters to tell languages apart.
constexpr std::size_t minLetters = 4;
// How many words around a point are looked at, and how many of those must
// be long enough to judge by.
constexpr std::size_t maxWordsLookedAt = 40;
constexpr std::size_t minWordsJudged = 6;
// The share of the words judged that must be words of the language.
constexpr float minKnownShare = 0.6f;

bool isWord(std::u32string_view word)
{
    return word.size() >= minLetters && std::all_of(word.begin(), word.end(), isLetter);
}

} // namespace

const Lexicon &Lexicon::english()
{
    static const Lexicon lexicon(kEnglishWords, kEnglishWordsCount);
    return lexicon;
}

bool Lexicon::hasWord(std::u32string_view word) const
{
    return std::binary_search(m_hashes, m_hashes + m_count, hashOf(word));
}

void Lexicon::count(std::u32string_view word, Count &count) const
{
    ++count.looked;
    word = Vocabulary::core(word);
    if (!isWord(word))
        return;
    ++count.judged;
    count.known += hasWord(word) ? 1 : 0;
}

bool Lexicon::isLanguageOf(std::u32string_view before, std::u32string_view after) const
{
    Count words;
    while (!after.empty() && words.looked < maxWordsLookedAt / 2) {
        const std::size_t blank = std::min(after.find_first_of(U" \n"), after.size());
        count(after.substr(0, blank), words);
        after.remove_prefix(std::min(blank + 1, after.size()));
    }
    while (!before.empty() && words.looked < maxWordsLookedAt) {
        const std::size_t blank = before.find_last_of(U" \n");
        const std::size_t start = blank == std::u32string_view::npos ? 0 : blank + 1;
        count(before.substr(start), words);
        before.remove_suffix(before.size() - (blank == std::u32string_view::npos ? 0 : blank));
    }
    return words.judged >= minWordsJudged && words.known >= minKnownShare * words.judged;
}

} // namespace tet::layout
