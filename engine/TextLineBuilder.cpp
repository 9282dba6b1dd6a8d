/*
 * Groups a page's glyphs, in drawing order, into lines of the page text it writes to. add expands
 * ligatures and turns blanks into spaces. addCharacter then asks placement whether each character
 * joins the page's last line, starts a new one, or is dropped as a repeat. append records the
 * glyph and widens the line box. The pen position and the last character carry over from one call
 * to the next, and only the last line is ever written.
 */
#include "TextLineBuilder.h"

#include "layout/Unicode.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace tet {
namespace {

// Distances in ems of the current font size, as the structured-text device
// measures them.
constexpr float kMaxMotion = 0.8f;        // along or across the baseline
// Baselines within about 2.6 degrees of each other count as one direction.
constexpr float kSameDirection = 0.999f;  // cosine between baselines

bool isHorizontalSpace(char32_t c)
{
    switch (c) {
    case 0x0009: case 0x0020: case 0x00A0: case 0x1680: case 0x180E: case 0x202F: case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

layout::Box unite(const layout::Box &a, const layout::Box &b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool sameDirection(const layout::TextLine &line, const SpanStyle &style)
{
    // The dot product of two unit vectors is the cosine between them; the vertical flag must match
    // as well.
    return line.vertical == style.vertical && line.dirX * style.dir.x + line.dirY * style.dir.y >= kSameDirection;
}

bool samePoint(Vec2 a, Vec2 b)
{
    // FLT_EPSILON is used as an absolute distance, so only points that practically coincide count
    // as the same.
    return std::abs(a.x - b.x) < FLT_EPSILON && std::abs(a.y - b.y) < FLT_EPSILON;
}

} // namespace

void TextLineBuilder::add(char32_t ucs, bool hasGlyph, Vec2 start, Vec2 end, const SpanStyle &style)
{
    const std::u32string_view letters = layout::expandLigature(ucs);
    if (letters.size() == 1) {
        addCharacter(isHorizontalSpace(ucs) ? U' ' : ucs, hasGlyph, start, end, style);
        return;
    }
    // The first letter takes the ligature's place, the others follow it
    // like further characters of a cluster.
    addCharacter(letters.front(), hasGlyph, start, end, style);
    // The letters after the first are drawn from end to end and have no glyph, so each takes a
    // zero-width box at the pen.
    for (char32_t letter : letters.substr(1))
        addCharacter(letter, false, end, end, style);
}

void TextLineBuilder::addCharacter(char32_t c, bool hasGlyph, Vec2 start, Vec2 end, const SpanStyle &style)
{
    // A character without a glyph joins the current line at the pen with a zero-width box and
    // leaves m_pen and m_lastChar as they were. Before any line exists, it is placed like a glyph
    // so that it can open the first line.
    if (!hasGlyph && !m_page.lines.empty()) {
        append(c, m_pen, m_pen, style);
        return;
    }
    const Placement where = placement(c, start, end, style);
    if (where == Placement::Duplicate)
        return;
    if (where == Placement::NewLine)
        startLine(style);
    append(c, start, end, style);
    m_lastChar = c;
    m_pen = end;
}

TextLineBuilder::Placement TextLineBuilder::placement(char32_t c, Vec2 start, Vec2 end, const SpanStyle &style) const
{
    // The !(size > 0) test also catches NaN, and it keeps the divisions below away from zero.
    if (m_page.lines.empty() || !sameDirection(m_page.lines.back(), style) || !(style.size > 0))
        return Placement::NewLine;
    // The same character ending exactly where the last one ended, as when fake bold draws it
    // twice, is kept once.
    if (samePoint(end, m_pen) && c == m_lastChar)
        return Placement::Duplicate;
    const Vec2 motion{start.x - m_pen.x, start.y - m_pen.y};
    const float along = (style.dir.x * motion.x + style.dir.y * motion.y) / style.size;
    // The motion is projected on the writing direction and its normal, in ems. With size 10, dir
    // (1,0) and the pen at (100,50), a start of (105,50) gives along 0.5, so the glyph stays on
    // the line; a start of (112,50) gives along 1.2 and opens a new line. Moving backwards counts
    // by its magnitude.
    const float across = (style.dir.x * motion.y - style.dir.y * motion.x) / style.size;
    return std::abs(along) <= kMaxMotion && std::abs(across) < kMaxMotion ? Placement::SameLine : Placement::NewLine;
}

void TextLineBuilder::startLine(const SpanStyle &style)
{
    // Lines of a page tend to be alike in length; sized like the previous
    // one, most lines take a single allocation.
    const std::size_t expectedLength = m_page.lines.empty() ? 0 : m_page.lines.back().glyphs.size();
    layout::TextLine &line = m_page.lines.emplace_back();
    line.glyphs.reserve(expectedLength);
    line.dirX = style.dir.x;
    line.dirY = style.dir.y;
    line.vertical = style.vertical;
}

void TextLineBuilder::append(char32_t c, Vec2 start, Vec2 end, const SpanStyle &style)
{
    layout::TextLine &line = m_page.lines.back();
    const layout::Glyph glyph{.c = c,
                              .box = characterBox(start, end, style),
                              .size = style.size,
                              .font = style.font,
                              .originX = start.x,
                              .originY = start.y};
    // The first glyph sets the line box; later glyphs only widen it.
    line.box = line.glyphs.empty() ? glyph.box : unite(line.box, glyph.box);
    line.glyphs.push_back(glyph);
}

} // namespace tet
