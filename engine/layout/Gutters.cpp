#include "Gutters.h"

#include "ListLabel.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet::layout {
namespace {

// Gaps at least this wide separate text whatever lies around them.
constexpr float certainGutter = 3.0f;
// How far above and below (in ems) a gap is compared with other rows.
constexpr float neighbourhood = 6.0f;

// The visible characters of a short piece, in drawing order.
std::u32string shortPieceText(const std::vector<Fragment> &piece)
{
    std::u32string text;
    for (const Fragment &fragment : piece) {
        for (std::size_t i = fragment.begin; i < fragment.end; ++i) {
            if (!isBlank(fragment.source->glyphs[i].c))
                text += fragment.source->glyphs[i].c;
        }
    }
    return text;
}

bool isLabelPiece(const std::vector<Fragment> &piece, float size)
{
    return piece.back().x1 - piece.front().x0 <= 4 * size && isListLabel(shortPieceText(piece));
}

// "(1)", "(2.3)", "(12a)": the number of a display equation, set at the
// margin far from its equation.
bool isEquationNumber(const std::vector<Fragment> &piece, float size)
{
    if (piece.back().x1 - piece.front().x0 > 4 * size)
        return false;
    const std::u32string text = shortPieceText(piece);
    if (text.size() < 3 || text.front() != U'(' || text.back() != U')' || !isDigit(text[1]))
        return false;
    return std::all_of(text.begin() + 1, text.end() - 1,
                       [](char32_t c) { return isDigit(c) || c == U'.' || (c >= U'a' && c <= U'z'); });
}

struct Sides {
    int left = 0, right = 0, across = 0;
};

// Counts the nearby rows that have text left of x, right of x, and across
// x; a gap in a row narrower than a gutter counts as across.
Sides sidesAround(const std::vector<Row> &rows, std::size_t rowIndex, float x)
{
    Sides sides;
    const Row &row = rows[rowIndex];
    // Fragments are sorted by x0, so those starting left of x are a prefix,
    // and its reach tells whether one of them runs across x.
    auto count = [&](const Row &other) {
        const auto &fragments = other.fragments;
        const std::size_t starts = std::partition_point(fragments.begin(), fragments.end(),
                                                        [&](const Fragment &f) { return f.x0 < x; })
                                   - fragments.begin();
        bool left = starts > 0, right = starts < fragments.size();
        bool across = left && other.reach[starts - 1] > x;
        across = across || (left && right && fragments[starts].x0 - other.reach[starts - 1] < minGutter * other.size);
        sides.left += left && !across;
        sides.right += right && !across;
        sides.across += across;
    };
    const float reach = neighbourhood * row.size;
    for (std::size_t i = rowIndex; i-- > 0 && row.baseline - rows[i].baseline <= reach;)
        count(rows[i]);
    for (std::size_t i = rowIndex + 1; i < rows.size() && rows[i].baseline - row.baseline <= reach; ++i)
        count(rows[i]);
    return sides;
}

// A gap is a gutter when the rows around it have text on both sides of it
// and hardly any text across it: a blank channel down the page.
bool isGutter(const std::vector<Row> &rows, std::size_t rowIndex, const std::vector<Fragment> &piece, float gapX0,
              float gapX1)
{
    const float size = rows[rowIndex].size;
    float gap = gapX1 - gapX0;
    if (gap < minGutter * size || isLabelPiece(piece, size))
        return false;
    if (gap >= certainGutter * size)
        return true;
    // Beside a short line or an indented one the channel runs along one
    // edge of the gap, so both edges are tried as well as the middle.
    const float inset = 0.3f * size;
    for (float x : {(gapX0 + gapX1) / 2, gapX0 + inset, gapX1 - inset}) {
        Sides sides = sidesAround(rows, rowIndex, x);
        if (sides.left >= 1 && sides.right >= 1 && sides.left + sides.right >= 3
            && sides.across <= std::max(1, (sides.left + sides.right) / 8))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::vector<Fragment>> splitAtGutters(const std::vector<Row> &rows, std::size_t rowIndex)
{
    std::vector<std::vector<Fragment>> pieces;
    float pieceX1 = 0;
    for (const Fragment &fragment : rows[rowIndex].fragments) {
        if (pieces.empty() || isGutter(rows, rowIndex, pieces.back(), pieceX1, fragment.x0)) {
            pieces.emplace_back();
            pieceX1 = fragment.x1;
        }
        pieces.back().push_back(fragment);
        pieceX1 = std::max(pieceX1, fragment.x1);
    }
    // An equation number stays on its equation's line.
    if (pieces.size() == 2 && isEquationNumber(pieces.back(), rows[rowIndex].size)) {
        pieces.front().insert(pieces.front().end(), pieces.back().begin(), pieces.back().end());
        pieces.pop_back();
    }
    return pieces;
}

} // namespace tet::layout
