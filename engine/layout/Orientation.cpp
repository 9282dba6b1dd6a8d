#include "Orientation.h"

#include "Unicode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace tet::layout {
namespace {

// Which way a line reads on the page, to the nearest quarter turn.
enum class Heading { Right, Down, Left, Up, Other };

// Directions within this tangent of an axis read along it.
constexpr float axisTolerance = 0.05f;
// The largest step down a column (in ems) between characters of vertical
// writing; lines of horizontal text are further apart than this.
constexpr float maxVerticalStep = 1.05f;
// Fewer characters than this in a column are no vertical writing.
constexpr std::size_t minColumnLength = 3;
// The longest line (in glyphs) whose characters may belong to a column:
// a vertical line drawn glyph by glyph reaches the next column at most.
constexpr std::size_t maxStackedLineLength = 2;

Heading headingOf(const TextLine &line)
{
    const float x = line.dirX, y = line.dirY;
    if (std::fabs(y) < axisTolerance * std::fabs(x))
        return x > 0 && !line.vertical ? Heading::Right : x > 0 ? Heading::Other : Heading::Left;
    if (std::fabs(x) < axisTolerance * std::fabs(y))
        return y > 0 ? Heading::Down : Heading::Up;
    return Heading::Other;
}

// The map that turns text of a heading upright within the page box:
// x' = a x + c y + e, y' = b x + d y + f.
struct Turn {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Turn towards(Heading heading, const Box &page)
    {
        const float width = page.x0 + page.x1, height = page.y0 + page.y1;
        switch (heading) {
        case Heading::Down:
            return {0, -1, 1, 0, 0, width};
        case Heading::Up:
            return {0, 1, -1, 0, height, 0};
        case Heading::Left:
            return {-1, 0, 0, -1, width, height};
        default:
            return {};
        }
    }

    float x(float px, float py) const { return a * px + c * py + e; }
    float y(float px, float py) const { return b * px + d * py + f; }

    Box box(const Box &in) const
    {
        const float x0 = x(in.x0, in.y0), y0 = y(in.x0, in.y0), x1 = x(in.x1, in.y1), y1 = y(in.x1, in.y1);
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }

    TextLine line(const TextLine &in) const
    {
        TextLine out = in;
        for (Glyph &g : out.glyphs) {
            g.box = box(g.box);
            const float ox = x(g.originX, g.originY), oy = y(g.originX, g.originY);
            g.originX = ox;
            g.originY = oy;
        }
        out.box = box(in.box);
        out.dirX = 1;
        out.dirY = 0;
        out.vertical = false;
        return out;
    }
};

// Where a glyph is: its line and its place in the line.
struct GlyphAt {
    std::size_t line, index;
    const Glyph *glyph;
};

// The upright CJK characters that stack into columns at the pitch of
// vertical writing, each column as a line drawn downwards; the glyphs taken
// are marked in taken, per line.
std::vector<TextLine> stackedColumns(const PageText &page, const std::vector<std::size_t> &upright,
                                     std::vector<std::vector<bool>> &taken)
{
    std::vector<GlyphAt> cjk;
    for (std::size_t i : upright) {
        // Only lines of a glyph or two: a column drawn character by
        // character, not horizontal text that happens to share x.
        const auto &glyphs = page.lines[i].glyphs;
        if (glyphs.size() > maxStackedLineLength)
            continue;
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            if (isCjk(glyphs[k].c) && glyphs[k].size > 0)
                cjk.push_back({i, k, &glyphs[k]});
        }
    }
    std::vector<TextLine> columns;
    taken.assign(page.lines.size(), {});
    std::sort(cjk.begin(), cjk.end(), [](const GlyphAt &p, const GlyphAt &q) { return p.glyph->originX < q.glyph->originX; });
    auto takeColumn = [&](std::size_t begin, std::size_t end) {
        TextLine column;
        column.dirX = 0;
        column.dirY = 1;
        column.box = cjk[begin].glyph->box;
        for (std::size_t m = begin; m < end; ++m) {
            const Glyph &g = *cjk[m].glyph;
            column.glyphs.push_back(g);
            column.box = {std::min(column.box.x0, g.box.x0), std::min(column.box.y0, g.box.y0),
                          std::max(column.box.x1, g.box.x1), std::max(column.box.y1, g.box.y1)};
            auto &flags = taken[cjk[m].line];
            flags.resize(page.lines[cjk[m].line].glyphs.size(), false);
            flags[cjk[m].index] = true;
        }
        columns.push_back(std::move(column));
    };
    for (std::size_t begin = 0; begin < cjk.size();) {
        // A column: characters within a tenth of an em of the same x.
        std::size_t end = begin + 1;
        while (end < cjk.size() && cjk[end].glyph->originX - cjk[end - 1].glyph->originX < 0.1f * cjk[end].glyph->size)
            ++end;
        std::sort(cjk.begin() + static_cast<long>(begin), cjk.begin() + static_cast<long>(end),
                  [](const GlyphAt &p, const GlyphAt &q) { return p.glyph->originY < q.glyph->originY; });
        std::size_t run = begin;
        for (std::size_t k = begin + 1; k <= end; ++k) {
            const float step = k < end ? cjk[k].glyph->originY - cjk[k - 1].glyph->originY : 0;
            if (k < end && step > 0 && step <= maxVerticalStep * cjk[k].glyph->size)
                continue;
            if (k - run >= minColumnLength)
                takeColumn(run, k);
            run = k;
        }
        begin = end;
    }
    return columns;
}

// The glyphs of a line that no column took.
TextLine remainderOf(const TextLine &line, const std::vector<bool> &taken)
{
    TextLine remainder = line;
    remainder.glyphs.clear();
    for (std::size_t k = 0; k < line.glyphs.size(); ++k) {
        if (!taken[k])
            remainder.glyphs.push_back(line.glyphs[k]);
    }
    return remainder;
}

std::size_t characters(const PageText &part)
{
    std::size_t count = 0;
    for (const TextLine &line : part.lines)
        count += line.glyphs.size();
    return count;
}

} // namespace

std::vector<PageText> uprightParts(const PageText &page)
{
    constexpr std::array<Heading, 4> turned = {Heading::Right, Heading::Down, Heading::Left, Heading::Up};
    std::array<std::vector<TextLine>, 4> members;
    std::vector<std::size_t> upright;
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const Heading heading = headingOf(page.lines[i]);
        if (heading == Heading::Right || heading == Heading::Other)
            upright.push_back(i);
        else
            members[static_cast<std::size_t>(heading)].push_back(page.lines[i]);
    }
    std::vector<std::vector<bool>> taken;
    std::vector<TextLine> columns = stackedColumns(page, upright, taken);
    if (upright.size() == page.lines.size() && columns.empty())
        return {};
    auto &right = members[static_cast<std::size_t>(Heading::Right)];
    auto &down = members[static_cast<std::size_t>(Heading::Down)];
    std::move(columns.begin(), columns.end(), std::back_inserter(down));
    for (std::size_t i : upright) {
        if (taken[i].empty())
            right.push_back(page.lines[i]);
        else if (TextLine rest = remainderOf(page.lines[i], taken[i]); !rest.glyphs.empty())
            right.push_back(std::move(rest));
    }
    std::vector<PageText> parts;
    for (Heading heading : turned) {
        auto &lines = members[static_cast<std::size_t>(heading)];
        if (lines.empty())
            continue;
        const Turn turn = Turn::towards(heading, page.page);
        PageText part;
        part.page = turn.box(page.page);
        part.fonts = page.fonts;
        part.lines.reserve(lines.size());
        for (TextLine &line : lines)
            part.lines.push_back(heading == Heading::Right ? std::move(line) : turn.line(line));
        parts.push_back(std::move(part));
    }
    std::stable_sort(parts.begin(), parts.end(),
                     [](const PageText &a, const PageText &b) { return characters(a) > characters(b); });
    return parts;
}

} // namespace tet::layout
