#include "Dehyphenation.h"

#include "Unicode.h"

#include <algorithm>
#include <iterator>

namespace tet::layout {
namespace {

// Endings by which English inflects a word; the word list holds few of the
// inflected forms ("subclass", not "subclasses").
constexpr std::u32string_view kEndings[] = {U"s", U"es", U"ed", U"ing", U"er", U"ers"};
// Stems shorter than this are too short to tell a word.
constexpr std::size_t minStem = 4;

// An English word, or an inflected form of one that the list or the
// document holds.
bool isEnglishWord(std::u32string_view word, const Lexicon &english, const Vocabulary &vocabulary)
{
    if (english.hasWord(word))
        return true;
    return std::any_of(std::begin(kEndings), std::end(kEndings), [&](std::u32string_view ending) {
        if (word.size() < minStem + ending.size() || !word.ends_with(ending))
            return false;
        const std::u32string_view stem = word.substr(0, word.size() - ending.size());
        return english.hasWord(stem) || vocabulary.hasWord(stem);
    });
}

} // namespace

bool keepsHyphen(std::u32string_view before, std::u32string_view after, const Vocabulary &vocabulary,
                 std::u32string_view textBefore, std::u32string_view lineAfter)
{
    std::u32string_view left = Vocabulary::core(before), right = Vocabulary::core(after);
    if (left.empty() || right.empty())
        return true;
    const std::u32string leftWord(left), rightWord(right);
    if (vocabulary.hasHyphenated(leftWord + U'-' + rightWord))
        return true;
    std::u32string_view lastPart = left.substr(left.find_last_of(U"-\u2010") + 1);
    bool alreadyHyphenated = lastPart.size() < left.size();
    // "well-at" + "tended": the whole compound, or its last part, is known.
    if (vocabulary.hasWord(std::u32string(lastPart) + rightWord)
        || (alreadyHyphenated && vocabulary.hasHyphenated(leftWord + rightWord)))
        return false;
    if (alreadyHyphenated || lastPart.size() < 2 || isDigit(left.back()) || isDigit(right.front())
        || isUpper(right.front()))
        return true;
    const Lexicon &english = Lexicon::english();
    return english.hasWord(lastPart) && english.hasWord(rightWord)
           && !isEnglishWord(std::u32string(lastPart) + rightWord, english, vocabulary)
           && english.isLanguageOf(textBefore, lineAfter);
}

} // namespace tet::layout
