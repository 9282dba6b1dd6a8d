#include "ReadingOrder.h"

#include <algorithm>
#include <map>

namespace tet::layout {
namespace {

// Beyond this many blocks (tables, forms) the pairwise rules cost too much
// and the blocks are read row by row.
constexpr std::size_t maxOrderedBlocks = 300;
// A table cell has at most this many lines and is narrower than this share
// of the widest block; a table row has at least minRowCells cells.
constexpr std::size_t maxCellLines = 3;
constexpr float maxCellWidth = 0.45f;
constexpr std::size_t minRowCells = 3;

float usualSize(const std::vector<Line> &lines)
{
    std::map<float, std::size_t> characters;
    for (const Line &line : lines)
        characters[line.size] += line.text.size();
    auto most = std::max_element(characters.begin(), characters.end(),
                                 [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == characters.end() ? 0 : most->first;
}

bool readsBefore(const Block &a, const Block &b)
{
    return a.box.y0 < b.box.y0 || (a.box.y0 == b.box.y0 && a.box.x0 < b.box.x0);
}

// Splits off the one-line blocks of the topmost (fromTop) or bottommost row
// when that row stands apart from the rest and is no larger than body text.
class EdgeRows {
public:
    EdgeRows(const std::vector<Block> &blocks, const std::vector<Line> &lines) : m_blocks(blocks), m_lines(lines)
    {
        m_bodySize = usualSize(lines);
    }

    std::vector<std::size_t> take(std::vector<std::size_t> &rest, bool fromTop) const
    {
        if (rest.size() < 2)
            return {};
        auto edgeOf = [&](std::size_t i) { return fromTop ? m_blocks[i].box.y0 : -m_blocks[i].box.y1; };
        std::size_t first = *std::min_element(rest.begin(), rest.end(),
                                              [&](std::size_t a, std::size_t b) { return edgeOf(a) < edgeOf(b); });
        const Line &edgeLine = m_lines[m_blocks[first].lines.front()];
        std::vector<std::size_t> row, others;
        for (std::size_t i : rest) {
            const Block &block = m_blocks[i];
            const Line &line = m_lines[block.lines.front()];
            bool inRow = block.lines.size() == 1 && line.horizontal
                         && std::abs(line.baseline - edgeLine.baseline) < 0.3f * edgeLine.size;
            (inRow ? row : others).push_back(i);
        }
        if (others.empty() || !standsApart(row, others, fromTop))
            return {};
        std::sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) { return m_blocks[a].box.x0 < m_blocks[b].box.x0; });
        rest = others;
        return row;
    }

private:
    bool standsApart(const std::vector<std::size_t> &row, const std::vector<std::size_t> &others, bool fromTop) const
    {
        float size = 0, near = 0, far = 0;
        bool first = true;
        for (std::size_t i : row) {
            size = std::max(size, m_lines[m_blocks[i].lines.front()].size);
            float edge = fromTop ? m_blocks[i].box.y1 : -m_blocks[i].box.y0;
            near = first ? edge : std::max(near, edge);
            first = false;
        }
        if (row.empty() || size > 1.05f * m_bodySize)
            return false;
        first = true;
        for (std::size_t i : others) {
            float edge = fromTop ? m_blocks[i].box.y0 : -m_blocks[i].box.y1;
            far = first ? edge : std::min(far, edge);
            first = false;
        }
        return far - near >= 0.8f * size;
    }

    const std::vector<Block> &m_blocks;
    const std::vector<Line> &m_lines;
    float m_bodySize = 0;
};

bool isBetween(const Box &c, const Box &a, const Box &b)
{
    const Box &upper = a.y0 <= b.y0 ? a : b;
    const Box &lower = a.y0 <= b.y0 ? b : a;
    return c.y0 >= upper.y1 - 1 && c.y1 <= lower.y0 + 1;
}

// A block above two side-by-side blocks (a title over columns).
std::vector<bool> spanningBlocks(const std::vector<Block> &blocks, const std::vector<std::size_t> &set)
{
    std::vector<bool> spanning(blocks.size(), false);
    for (std::size_t s : set) {
        const Box &top = blocks[s].box;
        std::vector<const Box *> below;
        for (std::size_t c : set) {
            const Box &box = blocks[c].box;
            if (c != s && box.y0 >= top.y1 - 1 && overlapsHorizontally(box, top))
                below.push_back(&box);
        }
        for (std::size_t i = 0; i < below.size() && !spanning[s]; ++i) {
            for (std::size_t j = i + 1; j < below.size() && !spanning[s]; ++j)
                spanning[s] = !overlapsHorizontally(*below[i], *below[j]);
        }
    }
    return spanning;
}

// The rows of tables: short, narrow blocks (against the page's widest
// block) whose first lines share a baseline with at least two more such
// blocks side by side are the cells of one table row, and so are two or
// more cells cut from table columns.
struct TableRows {
    std::vector<int> row;             // per block, numbered top down; -1: no cell
    std::vector<bool> rightToLeft;    // per row: its cells read right to left

    // Whether cell a comes before cell b of the same table.
    bool before(const Block &a, const Block &b, int rowA, int rowB) const
    {
        if (rowA != rowB)
            return rowA < rowB;
        return rightToLeft[static_cast<std::size_t>(rowA)] ? a.box.x1 > b.box.x1 : a.box.x0 < b.box.x0;
    }
};

TableRows tableRows(const std::vector<Block> &blocks, const std::vector<Line> &lines, const std::vector<std::size_t> &set)
{
    TableRows table;
    std::vector<int> &row = table.row;
    row.assign(blocks.size(), -1);
    float widest = 0;
    for (const Block &block : blocks)
        widest = std::max(widest, block.box.width());
    std::vector<std::size_t> cells;
    for (std::size_t i : set) {
        const Line &first = lines[blocks[i].lines.front()];
        if (blocks[i].cell
            || (blocks[i].lines.size() <= maxCellLines && first.horizontal
                && blocks[i].box.width() < maxCellWidth * widest))
            cells.push_back(i);
    }
    auto baseline = [&](std::size_t i) { return lines[blocks[i].lines.front()].baseline; };
    std::sort(cells.begin(), cells.end(), [&](std::size_t a, std::size_t b) {
        return baseline(a) < baseline(b) || (baseline(a) == baseline(b) && blocks[a].box.x0 < blocks[b].box.x0);
    });
    int rows = 0;
    for (std::size_t begin = 0, end = 0; begin < cells.size(); begin = end) {
        const float size = lines[blocks[cells[begin]].lines.front()].size;
        end = begin + 1;
        while (end < cells.size() && baseline(cells[end]) - baseline(cells[begin]) < 0.3f * size)
            ++end;
        std::vector<std::size_t> mates(cells.begin() + static_cast<long>(begin), cells.begin() + static_cast<long>(end));
        std::sort(mates.begin(), mates.end(), [&](std::size_t a, std::size_t b) { return blocks[a].box.x0 < blocks[b].box.x0; });
        bool apart = true;
        for (std::size_t k = 1; k < mates.size() && apart; ++k)
            apart = !overlapsHorizontally(blocks[mates[k - 1]].box, blocks[mates[k]].box);
        // Cells cut from table columns make a row of two as well.
        const bool cut = std::all_of(mates.begin(), mates.end(), [&](std::size_t i) { return blocks[i].cell; });
        if (mates.size() < (cut ? 2 : minRowCells) || !apart)
            continue;
        std::size_t rightToLeft = 0;
        for (std::size_t i : mates) {
            row[i] = rows;
            rightToLeft += lines[blocks[i].lines.front()].rightToLeft;
        }
        table.rightToLeft.push_back(2 * rightToLeft > mates.size());
        ++rows;
    }
    return table;
}

// Some block other than a and b, and no table cell, lies over one's column
// but not the other's, level with the other: a column running beside it.
bool columnRunsBeside(const std::vector<Block> &blocks, const std::vector<std::size_t> &set, const TableRows &table,
                      std::size_t a, std::size_t b)
{
    const Box &boxA = blocks[a].box, &boxB = blocks[b].box;
    return std::any_of(set.begin(), set.end(), [&](std::size_t c) {
        const Box &boxC = blocks[c].box;
        return c != a && c != b && table.row[c] < 0 && overlapsHorizontally(boxC, boxA)
               && !overlapsHorizontally(boxC, boxB) && standLevel(boxC, boxB);
    });
}

// Block a lies left of block b and wholly below it. They are in columns
// (a's to be finished first) only when a column runs beside the other;
// otherwise b (a date or a sender's block on the right, above a title or a
// salutation on the left) comes first.
bool inColumns(const std::vector<Block> &blocks, const std::vector<std::size_t> &set, const TableRows &table,
               std::size_t a, std::size_t b)
{
    return columnRunsBeside(blocks, set, table, a, b) || columnRunsBeside(blocks, set, table, b, a);
}

// Whether a must be read before b; see readingOrder().
bool precedes(const std::vector<Block> &blocks, const std::vector<std::size_t> &set, const std::vector<bool> &spanning,
              const TableRows &table, std::size_t a, std::size_t b)
{
    const Box &boxA = blocks[a].box, &boxB = blocks[b].box;
    // Tables are read row by row.
    if (table.row[a] >= 0 && table.row[b] >= 0)
        return table.before(blocks[a], blocks[b], table.row[a], table.row[b]);
    if (spanning[a] && boxB.y0 >= boxA.y1 - 1)
        return true;
    if (spanning[b] && boxA.y0 >= boxB.y1 - 1)
        return false;
    if (overlapsHorizontally(boxA, boxB))
        return readsBefore(blocks[a], blocks[b]);
    if (boxA.x1 > boxB.x0)
        return false;
    if (boxA.y0 >= boxB.y1 && !inColumns(blocks, set, table, a, b))
        return false;
    return std::none_of(set.begin(), set.end(), [&](std::size_t c) {
        const Box &boxC = blocks[c].box;
        return c != a && c != b && overlapsHorizontally(boxC, boxA) && overlapsHorizontally(boxC, boxB)
               && isBetween(boxC, boxA, boxB);
    });
}

// A topological order of the precedence relation; of the blocks that may
// come next, the topmost goes first.
std::vector<std::size_t> orderBody(const std::vector<Block> &blocks, const std::vector<Line> &lines,
                                   std::vector<std::size_t> set)
{
    auto topFirst = [&](std::size_t a, std::size_t b) { return readsBefore(blocks[a], blocks[b]); };
    std::sort(set.begin(), set.end(), topFirst);
    const std::size_t n = set.size();
    if (n > maxOrderedBlocks)
        return set;
    const std::vector<bool> spanning = spanningBlocks(blocks, set);
    const TableRows table = tableRows(blocks, lines, set);
    std::vector<std::vector<std::size_t>> successors(n);
    std::vector<std::size_t> predecessors(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (i != j && precedes(blocks, set, spanning, table, set[i], set[j])) {
                successors[i].push_back(j);
                ++predecessors[j];
            }
        }
    }
    std::vector<std::size_t> order;
    std::vector<bool> done(n, false);
    while (order.size() < n) {
        // set is sorted top first, so the first free block is the topmost;
        // a cycle (overlapping blocks) is broken by taking the topmost left.
        std::size_t next = n;
        for (std::size_t i = 0; i < n && next == n; ++i) {
            if (!done[i] && predecessors[i] == 0)
                next = i;
        }
        for (std::size_t i = 0; i < n && next == n; ++i) {
            if (!done[i])
                next = i;
        }
        done[next] = true;
        order.push_back(set[next]);
        for (std::size_t j : successors[next]) {
            if (predecessors[j] > 0)
                --predecessors[j];
        }
    }
    return order;
}

} // namespace

std::vector<std::size_t> readingOrder(const std::vector<Block> &blocks, const std::vector<Line> &lines)
{
    std::vector<std::size_t> rest(blocks.size());
    for (std::size_t i = 0; i < rest.size(); ++i)
        rest[i] = i;
    EdgeRows edges(blocks, lines);
    std::vector<std::size_t> header = edges.take(rest, true);
    std::vector<std::size_t> footer = edges.take(rest, false);
    std::vector<std::size_t> order = header;
    for (std::size_t i : orderBody(blocks, lines, rest))
        order.push_back(i);
    order.insert(order.end(), footer.begin(), footer.end());
    return order;
}

} // namespace tet::layout
