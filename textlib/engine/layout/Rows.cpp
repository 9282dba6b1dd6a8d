#include "Rows.h"

#include "Unicode.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tet::layout {
namespace {

float median(std::vector<float> values)
{
    auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::optional<Fragment> fragmentOf(const TextLine &line)
{
    Fragment fragment{&line, 0, 0, 0, 0};
    std::vector<float> baselines, sizes;
    for (const Glyph &g : line.glyphs) {
        if (isBlank(g.c))
            continue;
        if (baselines.empty()) {
            fragment.x0 = g.box.x0;
            fragment.x1 = g.box.x1;
        }
        fragment.x0 = std::min(fragment.x0, g.box.x0);
        fragment.x1 = std::max(fragment.x1, g.box.x1);
        baselines.push_back(g.originY);
        sizes.push_back(g.size);
    }
    if (baselines.empty())
        return std::nullopt;
    fragment.baseline = median(std::move(baselines));
    fragment.size = std::max(median(std::move(sizes)), 1.0f);
    return fragment;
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
        if (auto fragment = fragmentOf(line))
            fragments.push_back(*fragment);
    }
    std::stable_sort(fragments.begin(), fragments.end(),
                     [](const Fragment &a, const Fragment &b) { return a.baseline < b.baseline; });
    std::vector<Row> rows;
    for (const Fragment &fragment : fragments) {
        bool sameBaseline = !rows.empty()
                            && fragment.baseline - rows.back().baseline
                                   <= 0.25f * std::min(fragment.size, rows.back().size);
        if (!sameBaseline)
            rows.push_back({fragment.baseline, fragment.size, {}});
        Row &row = rows.back();
        row.size = std::max(row.size, fragment.size);
        row.fragments.push_back(fragment);
    }
    for (Row &row : rows) {
        std::stable_sort(row.fragments.begin(), row.fragments.end(),
                         [](const Fragment &a, const Fragment &b) { return a.x0 < b.x0; });
    }
    return rows;
}

} // namespace tet::layout
