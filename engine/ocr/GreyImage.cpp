/*
 * Classifies grey pixels as ink or paper and counts ink per row; these counts drive turning the
 * image, finding the band of rows with the most text, and choosing rows at which to split a page.
 * inkIn counts the dark pixels of a row, and isInkedRow and isBlankRow turn that count into the
 * two tests the other methods use. inkiestBand slides a window over per-row inked flags. inkCuts
 * keeps a running count of inked rows, finds where each share of them ends, and asks widestGapNear
 * for a blank run near that row.
 */
#include "GreyImage.h"

#include <algorithm>
#include <cstdlib>

namespace tet {

GreyImage GreyImage::turnedClockwise(int quarterTurns) const
{
    // Brings any count into 0..3, so -1 becomes 3 and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0)
        return *this;
    GreyImage out;
    out.pixelsPerPoint = pixelsPerPoint;
    // A quarter or three-quarter turn swaps width and height.
    out.width = turns == 2 ? width : height;
    out.height = turns == 2 ? height : width;
    out.pixels.resize(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int tx = x, ty = y;
            if (turns == 1) {
                // One clockwise turn: the top-left pixel (0, 0) lands at column height - 1 of the
                // top row.
                tx = height - 1 - y;
                ty = x;
            } else if (turns == 2) {
                tx = width - 1 - x;
                ty = height - 1 - y;
            } else {
                // Three turns: the top-left pixel lands at row width - 1 of the first column.
                tx = y;
                ty = width - 1 - x;
            }
            out.pixels[static_cast<std::size_t>(ty) * out.width + tx] = pixels[static_cast<std::size_t>(y) * width + x];
        }
    }
    return out;
}

namespace {

// Paper tints, light backgrounds and faint scanner noise stay above it.
constexpr std::uint8_t InkLevel = 160;

bool isInk(std::uint8_t level)
{
    return level < InkLevel;
}

} // namespace

bool GreyImage::hasInk() const
{
    return std::any_of(pixels.begin(), pixels.end(), isInk);
}

std::optional<GreyImage::Band> GreyImage::inkiestBand(int rows, Band area) const
{
    const int first = std::clamp(area.top, 0, height);
    const int end = std::clamp(area.top + area.height, first, height);
    // On an area shorter than rows, the single band is the whole area.
    rows = std::clamp(rows, 0, end - first);
    if (rows == 0 || width == 0)
        return std::nullopt;
    // Rows hold 0 or 1, so a window's ink is a plain count that updates in constant time per step.
    std::vector<int> inked(static_cast<std::size_t>(end - first));
    for (int y = first; y < end; ++y)
        inked[static_cast<std::size_t>(y - first)] = rowHasInk(y);
    int inBand = std::count(inked.begin(), inked.begin() + rows, 1);
    Band best{first, rows};
    int bestInk = inBand;
    for (int top = first + 1; top + rows <= end; ++top) {
        const std::size_t leaving = static_cast<std::size_t>(top - first - 1);
        // Moving down one row drops the row leaving at the top and adds the one entering at the
        // bottom: with first 0 and rows 3, top 1 drops row 0 and adds row 3.
        inBand += inked[leaving + static_cast<std::size_t>(rows)] - inked[leaving];
        // Strictly greater, so among equal bands the topmost stays.
        if (inBand > bestInk) {
            bestInk = inBand;
            best.top = top;
        }
    }
    if (bestInk == 0)
        return std::nullopt;
    // Whole lines only: a line cut at the band's edge reads as noise.
    int bottom = best.top + best.height - 1;
    // Widening stops at the first row without ink, and may reach beyond area.
    while (best.top > 0 && rowHasInk(best.top))
        --best.top;
    while (bottom < height - 1 && rowHasInk(bottom))
        ++bottom;
    best.height = bottom - best.top + 1;
    return best;
}

std::vector<int> GreyImage::inkCuts(int parts, int minRows) const
{
    std::vector<int> inkByRow(static_cast<std::size_t>(height));
    std::vector<int> inkedAbove(static_cast<std::size_t>(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        inkByRow[row] = inkIn(y);
        // inkedAbove[y] counts the inked rows above row y; its last entry counts all of them.
        inkedAbove[row + 1] = inkedAbove[row] + isInkedRow(inkByRow[row]);
    }
    const int inked = inkedAbove.back();
    std::vector<int> cuts;
    int top = 0;
    for (int share = 1; inked > 0 && share < parts; ++share) {
        // Rounded up: with 100 inked rows and 3 parts, the shares end at the 34th and 67th inked
        // row.
        const int wanted = (share * inked + parts - 1) / parts;
        // The first row with that many inked rows above it, i.e. the row just below the share's
        // last inked row.
        const int row = static_cast<int>(std::lower_bound(inkedAbove.begin(), inkedAbove.end(), wanted)
                                         - inkedAbove.begin());
        // On a page shorter than 2 * minRows the height is negative and no row fits.
        const GreyImage::Band allowed{top + minRows, height - minRows - (top + minRows)};
        if (row < allowed.top || row >= allowed.top + allowed.height)
            continue;  // the share lies too near the page's ink above or below
        if (const auto cut = widestGapNear(row, minRows / 2, allowed, inkByRow)) {
            cuts.push_back(*cut);
            // The next part starts at this cut, so the next allowed range begins minRows lower.
            top = *cut;
        }
    }
    return cuts;
}

// The middle of the longest run of rows without ink within `area` that
// reaches to within `reach` rows of row, the nearest of equals: a gap
// between paragraphs rather than between two lines of one.
std::optional<int> GreyImage::widestGapNear(int row, int reach, Band area, const std::vector<int> &inkByRow) const
{
    const auto blank = [&](int y) { return isBlankRow(inkByRow[static_cast<std::size_t>(y)]); };
    const int first = std::max({area.top, row - reach, 0});
    const int end = std::min({area.top + area.height, row + reach + 1, height});
    std::optional<int> best;
    int bestLength = 0, bestDistance = 0;
    for (int y = first; y < end;) {
        if (!blank(y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < end && blank(y))
            ++y;
        // The middle rounds down: blank rows 10 to 13 give row 11.
        const int length = y - top, middle = (top + y - 1) / 2, distance = std::abs(middle - row);
        // Longer runs win; of equal runs the nearer one wins, and the earlier on an equal
        // distance.
        if (length > bestLength || (length == bestLength && distance < bestDistance)) {
            best = middle;
            bestLength = length;
            bestDistance = distance;
        }
    }
    return best;
}

int GreyImage::inkIn(int y) const
{
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
    return static_cast<int>(std::count_if(row, row + width, isInk));
}

bool GreyImage::isInkedRow(int ink) const
{
    // At least one pixel in 200 of the width: 8 on a row 1700 pixels wide.
    return ink >= std::max(1, width / 200);
}

bool GreyImage::isBlankRow(int ink) const
{
    // One pixel in 1000 at most, none below 1000 pixels of width; a row between the two thresholds
    // is neither inked nor blank.
    return ink <= width / 1000;
}

} // namespace tet
