#pragma once

#include "nvpdf.h"

#include <QList>
#include <QPair>

#include <vector>

// Page ranges as rows of a Qt Test data table, and back.
using Ranges = QList<QPair<int, int>>;

inline std::vector<PageRange> toRanges(const Ranges &list)
{
    std::vector<PageRange> ranges;
    for (const auto &pair : list)
        ranges.push_back(PageRange{pair.first, pair.second});
    return ranges;
}

inline Ranges fromRanges(const std::vector<PageRange> &ranges)
{
    Ranges list;
    for (const PageRange &r : ranges)
        list.append({r.first, r.last});
    return list;
}
