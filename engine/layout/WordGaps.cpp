#include "WordGaps.h"

#include <algorithm>

namespace tet::layout {
namespace {

// Fewer gaps than this tell nothing about a line's spacing.
constexpr std::size_t minGaps = 6;
// A step between word and letter gaps is at least this wide (in ems), and
// word gaps are at least minWordGap; letter spacing beyond maxWordGap is
// taken for separate words.
constexpr float minStep = 0.08f;
constexpr float minWordGap = 0.1f;
constexpr float maxWordGap = 0.6f;
// A spaced-out word has at least this many letters, its gaps within
// evenSpacing (in ems) of one another.
constexpr std::size_t minSpacedLetters = 4;
constexpr float evenSpacing = 0.05f;

} // namespace

float wordGapThreshold(std::vector<float> &gaps)
{
    // A single word spaced out letter by letter ("T I G H T"): every gap
    // alike and wider than a word gap, but not wider than letter spacing.
    if (gaps.size() + 1 >= minSpacedLetters) {
        const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
        if (*widest - *narrowest < evenSpacing && *narrowest >= usualWordGap && *widest < maxWordGap)
            return std::min(*widest + minStep, maxWordGap);
    }
    if (gaps.size() < minGaps)
        return usualWordGap;
    // Most lines have no gap between a letter gap and the usual word gap,
    // and most of their gaps are letter gaps: nothing to tune, no sort.
    const auto wide = std::count_if(gaps.begin(), gaps.end(), [](float gap) { return gap >= minWordGap; });
    const auto between = std::count_if(gaps.begin(), gaps.end(),
                                       [](float gap) { return gap >= minWordGap && gap < usualWordGap; });
    if (between == 0 && 2 * static_cast<std::size_t>(wide) < gaps.size())
        return usualWordGap;
    std::sort(gaps.begin(), gaps.end());
    // Letters outnumber words, so the first clear step above the median
    // lies between letter and word gaps. Tracked text (letters clearly
    // apart) gets a higher threshold, tightly set text a lower one.
    for (std::size_t k = gaps.size() / 2; k + 1 < gaps.size(); ++k) {
        if (gaps[k + 1] - gaps[k] < minStep || gaps[k + 1] < minWordGap)
            continue;
        const float middle = std::min((gaps[k] + gaps[k + 1]) / 2, maxWordGap);
        if (gaps[k] >= minWordGap)
            return middle;
        // Untracked: a lower threshold only when most gaps above the step
        // are closer than the usual word gap, not for a stray kern.
        const auto above = gaps.end() - (gaps.begin() + static_cast<long>(k + 1));
        const auto tight = std::lower_bound(gaps.begin() + static_cast<long>(k + 1), gaps.end(), usualWordGap)
                           - (gaps.begin() + static_cast<long>(k + 1));
        return 2 * tight > above ? middle : usualWordGap;
    }
    return usualWordGap;
}

} // namespace tet::layout
