#include "Rows.h"

#include "Majority.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tet::layout {
namespace {

// Rows with more fragments than this (tables of figures) keep their small
// fragments: the search for a nearer row would cost too much.
constexpr std::size_t maxFragmentsLookedAt = 64;

// The line's glyphs as fragments, cut at gaps wide enough to be gutters.
void addFragments(const TextLine &line, std::vector<Fragment> &fragments)
{
    Fragment fragment{&line, 0, 0, 0, 0, 0, 0};
    Majority baseline, size;
    bool empty = true;
    auto finish = [&](std::size_t end) {
        if (empty)
            return;
        fragment.end = end;
        fragment.baseline = baseline.value();
        fragment.size = std::max(size.value(), 1.0f);
        fragments.push_back(fragment);
        baseline = Majority();
        size = Majority();
        empty = true;
    };
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        const Glyph &g = line.glyphs[i];
        if (isBlank(g.c))
            continue;
        if (!empty && g.box.x0 - fragment.x1 >= minGutter * std::max(g.size, 1.0f)) {
            finish(i);
            fragment.begin = i;
        }
        fragment.x0 = empty ? g.box.x0 : std::min(fragment.x0, g.box.x0);
        fragment.x1 = empty ? g.box.x1 : std::max(fragment.x1, g.box.x1);
        baseline.add(g.originY);
        size.add(g.size);
        empty = false;
    }
    finish(line.glyphs.size());
}

// Whether a short fragment of smaller text sits within the body of a row of
// larger text: a bullet or a superscript mark, drawn off the row's baseline.
bool sitsInRow(const Fragment &fragment, const Row &row)
{
    return fragment.x1 - fragment.x0 <= 2 * fragment.size && fragment.size < 0.9f * row.size
           && fragment.baseline > row.baseline - 0.6f * row.size && fragment.baseline < row.baseline + 0.25f * row.size;
}

// The horizontal distance from a fragment to the nearest other fragment of
// a row, ignoring the fragment itself.
float distanceTo(const Fragment &fragment, const Row &row)
{
    float nearest = std::numeric_limits<float>::max();
    for (const Fragment &other : row.fragments) {
        if (&other != &fragment)
            nearest = std::min(nearest, std::max(other.x0 - fragment.x1, fragment.x0 - other.x1));
    }
    return nearest;
}

// Moves small fragments (bullets, footnote marks) that the baseline test put
// in a row of their own into the row of larger text beside them, when that
// text is nearer than anything on their own baseline.
void attachRaisedFragments(std::vector<Row> &rows)
{
    constexpr std::size_t reach = 2;  // rows looked at on either side
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t k = 0; k < rows[i].fragments.size();) {
            if (rows[i].fragments.size() > maxFragmentsLookedAt)
                break;
            const Fragment fragment = rows[i].fragments[k];
            const float own = distanceTo(rows[i].fragments[k], rows[i]);
            std::size_t target = i;
            for (std::size_t j = i >= reach ? i - reach : 0; j < std::min(rows.size(), i + reach + 1); ++j) {
                if (j == i || !sitsInRow(fragment, rows[j]) || rows[j].fragments.size() > maxFragmentsLookedAt)
                    continue;
                float there = distanceTo(fragment, rows[j]);
                if (there < own && there > -0.1f * rows[j].size && there < 1.2f * rows[j].size)
                    target = j;
            }
            if (target == i) {
                ++k;
                continue;
            }
            rows[target].fragments.push_back(fragment);
            rows[i].fragments.erase(rows[i].fragments.begin() + static_cast<long>(k));
        }
    }
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row &row) { return row.fragments.empty(); }),
               rows.end());
}

} // namespace

bool isHorizontal(const TextLine &line)
{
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
        bool sameBaseline = !rows.empty()
                            && fragment.baseline - rows.back().baseline
                                   <= 0.25f * std::min(fragment.size, rows.back().size);
        if (!sameBaseline)
            rows.push_back({fragment.baseline, fragment.size, {}, {}});
        Row &row = rows.back();
        row.size = std::max(row.size, fragment.size);
        row.fragments.push_back(fragment);
    }
    attachRaisedFragments(rows);
    for (Row &row : rows) {
        std::stable_sort(row.fragments.begin(), row.fragments.end(),
                         [](const Fragment &a, const Fragment &b) { return a.x0 < b.x0; });
        row.reach.reserve(row.fragments.size());
        for (const Fragment &fragment : row.fragments)
            row.reach.push_back(row.reach.empty() ? fragment.x1 : std::max(row.reach.back(), fragment.x1));
    }
    return rows;
}

} // namespace tet::layout
