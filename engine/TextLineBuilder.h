#pragma once

#include "layout/PageText.h"

#include <algorithm>
#include <cstdint>

namespace tet {

struct Vec2 {
    float x = 0, y = 0;
};

// What all glyphs of one text span share, in page space (y down).
struct SpanStyle {
    Vec2 dir;           // unit vector in writing direction
    layout::Box reach;  // from descender to ascender around a point of
                        // the baseline: a glyph of no width at (0, 0)
    float size = 0;
    std::uint16_t font = 0;
    bool vertical = false;
};

// The box of a character drawn from start to end on its baseline.
inline layout::Box characterBox(Vec2 start, Vec2 end, const SpanStyle &style)
{
    return {std::min(start.x, end.x) + style.reach.x0, std::min(start.y, end.y) + style.reach.y0,
            std::max(start.x, end.x) + style.reach.x1, std::max(start.y, end.y) + style.reach.y1};
}

// Turns characters, in drawing order, into text lines by the rules of
// MuPDF's structured-text device, so that the layout sees the same lines
// whichever reader produced them: a new line when the direction turns or
// the pen moves by most of an em from where the last glyph ended, off the
// baseline, back or ahead (a new column);
// ligatures expanded; all kinds of blank made spaces; a glyph drawn twice
// in place (fake bold) kept once. Gaps get no space characters: the layout
// judges them from the glyph boxes.
class TextLineBuilder {
public:
    explicit TextLineBuilder(layout::PageText &page) : m_page(page) {}

    // One text item: ucs drawn from start to end. Items without a glyph of
    // their own (hasGlyph false) carry further characters of the previous
    // glyph's cluster.
    void add(char32_t ucs, bool hasGlyph, Vec2 start, Vec2 end, const SpanStyle &style);

private:
    enum class Placement { Duplicate, SameLine, NewLine };

    void addCharacter(char32_t c, bool hasGlyph, Vec2 start, Vec2 end, const SpanStyle &style);
    Placement placement(char32_t c, Vec2 start, Vec2 end, const SpanStyle &style) const;
    void startLine(const SpanStyle &style);
    void append(char32_t c, Vec2 start, Vec2 end, const SpanStyle &style);

    layout::PageText &m_page;
    Vec2 m_pen;               // where the last placed glyph ended
    char32_t m_lastChar = 0;  // the last placed glyph's character
};

} // namespace tet
