#pragma once

#include "layout/PageText.h"

#include <string>
#include <vector>

namespace tet {

// What recognition found on a page image, in image pixels (y down), free of
// the recognition library so that turning it into page text is tested alone.
struct RecognisedSymbol {
    std::u32string text;  // usually one character; a few symbols are more
    layout::Box box;
};

struct RecognisedWord {
    std::vector<RecognisedSymbol> symbols;
};

struct RecognisedLine {
    std::vector<RecognisedWord> words;
    float baselineX0 = 0, baselineY0 = 0, baselineX1 = 0, baselineY1 = 0;
    float ascent = 0;   // from the baseline up to the tops of the tall letters
    float descent = 0;  // from the baseline down to the bottoms of the descenders
};

struct RecognisedPage {
    float width = 0, height = 0;  // of the image, upright
    float pixelsPerPoint = 1;
    std::vector<RecognisedLine> lines;
};

// The recognised words as the glyph lines our layout reads, in points, so
// that recognised pages get the paragraphs, reading order and dehyphenation
// of born-digital ones. The page is turned level by the median slope of its
// baselines first: a slightly skewed scan gives level lines in page order.
// Each glyph reaches from its line's ascent to its descent, as a font's
// glyphs do; words are parted by a blank, except between two CJK characters,
// which recognition parts but the script does not.
layout::PageText pageTextFrom(const RecognisedPage &recognised);

// Whether word, first on line, is a list bullet that recognition took for a
// letter or sign ("e", "¢", "*", ...): it is then written as "•", so that
// the layout sees a list label.
bool isMisreadBullet(const RecognisedLine &line, const RecognisedWord &word);

} // namespace tet
