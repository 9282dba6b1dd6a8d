#include "Dehyphenation.h"

#include "Unicode.h"

#include <algorithm>

namespace tet::layout {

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
           && !english.hasWord(std::u32string(lastPart) + rightWord) && english.isLanguageOf(textBefore, lineAfter);
}

} // namespace tet::layout
