#include "Rows.h"

#include "Majority.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet::layout {
namespace {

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
