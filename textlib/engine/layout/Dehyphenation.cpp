/*
 * Decides whether a hyphen at a line end is kept: the vocabulary's hyphenated and joined forms
 * decide first, then the shape of the two parts.
 */
#include "Dehyphenation.h"

#include "Unicode.h"

#include <algorithm>

namespace tet::layout {

bool keepsHyphen(std::u32string_view before, std::u32string_view after, const Vocabulary &vocabulary)
{
    std::u32string_view left = Vocabulary::core(before), right = Vocabulary::core(after);
    if (left.empty() || right.empty())
        return true;
    std::u32string hyphenated = std::u32string(left) + U'-' + std::u32string(right);
    if (vocabulary.hasHyphenated(hyphenated))
        return true;
    if (vocabulary.hasWord(std::u32string(left) + std::u32string(right)))
        return false;
    // With no hyphen in left, npos + 1 wraps to 0 and lastPart is all of left; for "self-made" it
    // is "made".
    std::u32string_view lastPart = left.substr(left.find_last_of(U"-\u2010") + 1);
    bool alreadyHyphenated = lastPart.size() < left.size();
    return alreadyHyphenated || lastPart.size() < 2 || isDigit(left.back()) || isDigit(right.front())
           || isUpper(right.front());
}

} // namespace tet::layout
