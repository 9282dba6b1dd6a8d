#pragma once

#include "Rows.h"

#include <vector>

namespace tet::layout {

// A row cut where it crosses the blank channel between two columns (or
// table cells); wide word spaces and the gap after a list label stay inside.
std::vector<std::vector<Fragment>> splitAtGutters(const std::vector<Row> &rows, std::size_t rowIndex);

} // namespace tet::layout
