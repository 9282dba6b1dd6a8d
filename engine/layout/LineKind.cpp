#include "LineKind.h"

#include "ListLabel.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet::layout {

bool sameType(const Line &a, const Line &b)
{
    return a.horizontal && b.horizontal && a.bold == b.bold && std::fabs(a.size - b.size) <= 0.1f * std::max(a.size, b.size);
}

bool endsWithHyphen(const Line &line)
{
    return !line.text.empty() && (isHyphen(line.text.back()) || line.text.back() == softHyphen);
}

bool startsWithLabel(const Line &line)
{
    return line.words.size() > 1 && line.text.find(U' ') != std::u32string::npos
           && isListLabel(firstToken(line.text));
}

} // namespace tet::layout
