/*
 * Groups a page's horizontal lines into rows. Each line is cut into fragments at gaps of at least
 * minGutter ems, and each fragment takes the median baseline and size of its non-blank glyphs.
 * Fragments sorted by baseline join the last row while within a quarter of the smaller size of its
 * baseline. Each row is then ordered by left edge.
 */
#include "Rows.h"

#include "Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet::layout {
namespace {

float median(std::vector<float> &values)
{
    // Reorders values in place; an even count takes the upper middle, so [3, 1, 2, 4] gives 3. The
    // caller ensures the vector is not empty.
    auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Finishes a fragment from the glyphs' baselines and sizes.
void addFragment(Fragment fragment, std::vector<float> &baselines, std::vector<float> &sizes,
                 std::vector<Fragment> &fragments)
{
    if (baselines.empty())
        return;
    fragment.baseline = median(baselines);
    // The size is floored at 1 so that later tolerances never become zero.
    fragment.size = std::max(median(sizes), 1.0f);
    fragments.push_back(fragment);
    baselines.clear();
    sizes.clear();
}

// The line's glyphs as fragments, cut at gaps wide enough to be gutters.
void addFragments(const TextLine &line, std::vector<Fragment> &fragments)
{
    Fragment fragment{&line, 0, 0, 0, 0, 0, 0};
    std::vector<float> baselines, sizes;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        const Glyph &g = line.glyphs[i];
        // Blanks add no box or baseline, but stay inside the begin..end index range.
        if (isBlank(g.c))
            continue;
        // The gap runs from the fragment's right edge to this glyph's left edge, measured in this
        // glyph's size.
        if (!baselines.empty() && g.box.x0 - fragment.x1 >= minGutter * std::max(g.size, 1.0f)) {
            fragment.end = i;
            addFragment(fragment, baselines, sizes, fragments);
            fragment.begin = i;
        }
        // After a cut the lists are empty, so the new fragment's box starts at this glyph.
        if (baselines.empty()) {
            fragment.x0 = g.box.x0;
            fragment.x1 = g.box.x1;
        }
        fragment.x0 = std::min(fragment.x0, g.box.x0);
        fragment.x1 = std::max(fragment.x1, g.box.x1);
        baselines.push_back(g.originY);
        sizes.push_back(g.size);
    }
    fragment.end = line.glyphs.size();
    // A trailing run of blanks adds nothing, since addFragment skips an empty list.
    addFragment(fragment, baselines, sizes, fragments);
}

} // namespace

bool isHorizontal(const TextLine &line)
{
    // With dirX 1, a dirY of 0.04 counts as horizontal and 0.06 does not.
    return !line.vertical && line.dirX > 0 && std::fabs(line.dirY) < 0.05f * line.dirX;
}

std::vector<Row> buildRows(const PageText &page)
{
    std::vector<Fragment> fragments;
    for (const TextLine &line : page.lines) {
        if (!isHorizontal(line))
            continue;
        addFragments(line, fragments);
    }
    std::stable_sort(fragments.begin(), fragments.end(),
                     [](const Fragment &a, const Fragment &b) { return a.baseline < b.baseline; });
    std::vector<Row> rows;
    for (const Fragment &fragment : fragments) {
        // A row keeps its first fragment's baseline: with row baseline 100 and size 10, a fragment
        // at 102 with size 12 joins, since 2 <= 2.5.
        bool sameBaseline = !rows.empty()
                            && fragment.baseline - rows.back().baseline
                                   <= 0.25f * std::min(fragment.size, rows.back().size);
        if (!sameBaseline)
            rows.push_back({fragment.baseline, fragment.size, {}});
        Row &row = rows.back();
        // The row size grows to its largest fragment, widening the tolerance for the fragments
        // that follow.
        row.size = std::max(row.size, fragment.size);
        row.fragments.push_back(fragment);
    }
    for (Row &row : rows) {
        // A stable sort keeps line order for fragments that start at the same x.
        std::stable_sort(row.fragments.begin(), row.fragments.end(),
                         [](const Fragment &a, const Fragment &b) { return a.x0 < b.x0; });
    }
    return rows;
}

} // namespace tet::layout
