#include "Blocks.h"

#include "LineKind.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

namespace tet::layout {
namespace {

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

bool sameSize(const Line &a, const Line &b)
{
    return std::fabs(a.size - b.size) <= 0.1f * std::max(a.size, b.size);
}

// Links every line to the nearest line above and below it in its column,
// when that neighbour is the only one there.
class Neighbours {
public:
    explicit Neighbours(const std::vector<Line> &lines, const std::vector<std::size_t> &order)
        : m_above(lines.size(), none), m_below(lines.size(), none)
    {
        for (std::size_t i = 0; i < order.size(); ++i) {
            m_above[order[i]] = nearest(lines, order, i, -1);
            m_below[order[i]] = nearest(lines, order, i, +1);
        }
    }

    // The one line directly above, when it has this line as the one line
    // directly below.
    std::size_t uniqueAbove(std::size_t line) const
    {
        std::size_t above = m_above[line];
        return above != none && m_below[above] == line ? above : none;
    }

private:
    // The closest overlapping line in direction step, or none when there is
    // none or when two lines share that closest row. The line's own row is
    // skipped by bisection and the search looks at no more than maxScanned
    // lines beyond it, so that rows of thousands of lines (tables, one
    // glyph per line) cost no more than sorting them.
    static std::size_t nearest(const std::vector<Line> &lines, const std::vector<std::size_t> &order, std::size_t i,
                               int step)
    {
        const Line &line = lines[order[i]];
        auto inRow = [&](std::size_t j) { return std::fabs(lines[j].baseline - line.baseline) < 0.3f * line.size; };
        std::size_t j;
        if (step > 0) {
            j = std::partition_point(order.begin() + i + 1, order.end(), inRow) - order.begin();
        } else {
            auto rowStart = std::partition_point(order.begin(), order.begin() + i, [&](std::size_t k) { return !inRow(k); });
            j = rowStart - order.begin() - 1;  // wraps past zero, ending the loop below
        }
        std::size_t found = none;
        for (std::size_t scanned = 0; j < order.size() && scanned < maxScanned; j += step, ++scanned) {
            const Line &other = lines[order[j]];
            if (found != none && std::fabs(other.baseline - lines[found].baseline) >= 0.3f * line.size)
                break;
            if (!overlapsHorizontally(line.box, other.box))
                continue;
            if (found != none)
                return none;
            found = order[j];
        }
        return found;
    }

    static constexpr std::size_t maxScanned = 64;

    std::vector<std::size_t> m_above, m_below;
};

// The usual distance between baselines per font size: the lower quartile of
// the distances between neighbouring lines of that size. Two or three lines
// tell too little, so then the pitch of ordinary single spacing caps it.
class Pitches {
public:
    void add(float size, float distance) { m_distances[key(size)].push_back(distance); }
    void finish()
    {
        for (auto &[doubledSize, values] : m_distances) {
            std::sort(values.begin(), values.end());
            float quartile = values[values.size() / 4];
            m_pitch[doubledSize] = values.size() >= minSamples ? quartile : std::min(quartile, defaultPitch * doubledSize / 2.0f);
        }
    }
    float pitch(float size) const
    {
        auto it = m_pitch.find(key(size));
        return it == m_pitch.end() ? defaultPitch * size : it->second;
    }

private:
    static constexpr std::size_t minSamples = 3;
    static constexpr float defaultPitch = 1.3f;
    static int key(float size) { return static_cast<int>(std::lround(size * 2)); }  // half points
    std::map<int, std::vector<float>> m_distances;
    std::map<int, float> m_pitch;
};

Box unite(const Box &a, const Box &b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A table's column is narrower than this share of the widest block.
constexpr float maxColumnWidth = 0.45f;

bool sameRow(const Line &a, const Line &b)
{
    return std::fabs(a.baseline - b.baseline) < 0.3f * std::max(a.size, b.size);
}

// How a block's lines were broken: one per cell (some line would have had
// room for the next line's first word, and every line but the widest
// would have), by width as text in a column is (lines of several words
// left no such room), or either.
enum class Breaks { PerCell, ByWidth, Unknown };

Breaks breaksOf(const std::vector<Line> &lines, const Block &block)
{
    bool room = false, missing = false;
    std::size_t fullTextLines = 0;
    for (std::size_t k = 0; k + 1 < block.lines.size(); ++k) {
        const Line &line = lines[block.lines[k]], &next = lines[block.lines[k + 1]];
        if (line.rightToLeft || next.words.empty())
            return Breaks::Unknown;
        const float word = next.words.front().x1 - next.words.front().x0;
        const bool fits = line.box.x1 + roomForNextWord(line, word) < block.box.x1;
        room = room || fits;
        missing = missing || (!fits && line.box.x1 < block.box.x1);
        fullTextLines += !fits && line.words.size() >= 3;
    }
    if (fullTextLines >= 2)
        return Breaks::ByWidth;
    return room && !missing ? Breaks::PerCell : Breaks::Unknown;
}

// Whether the line of the group's member shares a baseline with a line of
// another block of the group.
bool hasRowMate(const std::vector<Line> &lines, const std::vector<Block> &blocks, const std::vector<std::size_t> &group,
                std::size_t member, std::size_t line)
{
    return std::any_of(group.begin(), group.end(), [&](std::size_t other) {
        return other != member && std::any_of(blocks[other].lines.begin(), blocks[other].lines.end(),
                                              [&](std::size_t i) { return sameRow(lines[i], lines[line]); });
    });
}

// Cuts the block before each of its lines that shares a baseline with a
// line of another block of the group; a line that does not goes on the cell
// above it, which wraps (or stands alone above the table: a caption).
std::vector<Block> cutIntoCells(const std::vector<Line> &lines, const std::vector<Block> &blocks,
                                const std::vector<std::size_t> &group, std::size_t member)
{
    std::vector<Block> cells;
    for (std::size_t line : blocks[member].lines) {
        const bool shared = hasRowMate(lines, blocks, group, member, line);
        if (cells.empty() || shared)
            cells.push_back({{}, lines[line].box, shared});
        cells.back().lines.push_back(line);
        cells.back().box = unite(cells.back().box, lines[line].box);
    }
    return cells;
}

// How many lines of block a share a baseline with a line of block b; the
// lines of both run top to bottom.
std::size_t rowsShared(const std::vector<Line> &lines, const Block &a, const Block &b)
{
    std::size_t shared = 0;
    for (std::size_t i = 0, j = 0; i < a.lines.size() && j < b.lines.size();) {
        const Line &lineA = lines[a.lines[i]], &lineB = lines[b.lines[j]];
        if (sameRow(lineA, lineB)) {
            ++shared;
            ++i;
        } else if (lineA.baseline < lineB.baseline) {
            ++i;
        } else {
            ++j;
        }
    }
    return shared;
}

// Two blocks side by side that share two rows or more: columns of one table.
bool tableNeighbours(const std::vector<Line> &lines, const Block &a, const Block &b)
{
    return a.box.y0 < b.box.y1 && b.box.y0 < a.box.y1 && !overlapsHorizontally(a.box, b.box)
           && rowsShared(lines, a, b) >= 2;
}

// Links narrow blocks that are table neighbours into groups.
class TableGroups {
public:
    explicit TableGroups(std::size_t blocks) : m_groupOf(blocks, none) {}

    void link(std::size_t a, std::size_t b)
    {
        if (m_groupOf[a] == none)
            std::swap(a, b);
        if (m_groupOf[a] == none) {
            m_groupOf[a] = m_groupOf[b] = m_groups.size();
            m_groups.push_back({a, b});
        } else if (m_groupOf[b] == none) {
            m_groupOf[b] = m_groupOf[a];
            m_groups[m_groupOf[a]].push_back(b);
        } else if (m_groupOf[a] != m_groupOf[b]) {
            std::vector<std::size_t> moved = std::move(m_groups[m_groupOf[b]]);
            m_groups[m_groupOf[b]].clear();
            for (std::size_t block : moved)
                m_groupOf[block] = m_groupOf[a];
            m_groups[m_groupOf[a]].insert(m_groups[m_groupOf[a]].end(), moved.begin(), moved.end());
        }
    }

    bool linked(std::size_t a, std::size_t b) const
    {
        return m_groupOf[a] != none && m_groupOf[a] == m_groupOf[b];
    }
    std::vector<std::vector<std::size_t>> take() { return std::move(m_groups); }

private:
    std::vector<std::size_t> m_groupOf;
    std::vector<std::vector<std::size_t>> m_groups;
};

// Some column of the table is broken per cell, and none like text.
bool isTable(const std::vector<Line> &lines, const std::vector<Block> &blocks,
             const std::vector<std::size_t> &group)
{
    bool perCell = false;
    for (std::size_t b : group) {
        const Breaks breaks = breaksOf(lines, blocks[b]);
        if (breaks == Breaks::ByWidth)
            return false;
        perCell = perCell || breaks == Breaks::PerCell;
    }
    return perCell;
}

// A wider block broken per cell beside all columns of the table, sharing
// two rows with one of them: a first column under a caption.
bool widensTable(const std::vector<Line> &lines, const std::vector<Block> &blocks,
                 const std::vector<std::size_t> &group, std::size_t wide)
{
    const Block &block = blocks[wide];
    return breaksOf(lines, block) == Breaks::PerCell
           && std::none_of(group.begin(), group.end(),
                           [&](std::size_t m) { return overlapsHorizontally(blocks[m].box, block.box); })
           && std::any_of(group.begin(), group.end(),
                          [&](std::size_t m) { return tableNeighbours(lines, blocks[m], block); });
}

// The tables among the blocks: groups of narrow blocks of several lines
// linked by pairs of table neighbours, each with the wider blocks that
// widen it.
std::vector<std::vector<std::size_t>> tables(const std::vector<Line> &lines, const std::vector<Block> &blocks)
{
    float widest = 0;
    for (const Block &block : blocks)
        widest = std::max(widest, block.box.width());
    std::vector<std::size_t> narrow, wide;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].lines.size() >= 2 && lines[blocks[b].lines.front()].horizontal)
            (blocks[b].box.width() < maxColumnWidth * widest ? narrow : wide).push_back(b);
    }
    TableGroups linked(blocks.size());
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        for (std::size_t j = i + 1; j < narrow.size(); ++j) {
            const std::size_t a = narrow[i], b = narrow[j];
            if (!linked.linked(a, b) && tableNeighbours(lines, blocks[a], blocks[b]))
                linked.link(a, b);
        }
    }
    std::vector<std::vector<std::size_t>> groups = linked.take();
    std::erase_if(groups,
                  [&](const std::vector<std::size_t> &group) { return !isTable(lines, blocks, group); });
    for (std::vector<std::size_t> &group : groups) {
        std::vector<std::size_t> widening;
        std::copy_if(wide.begin(), wide.end(), std::back_inserter(widening),
                     [&](std::size_t b) { return widensTable(lines, blocks, group, b); });
        group.insert(group.end(), widening.begin(), widening.end());
    }
    return groups;
}

// Columns of a table whose rows lie at the line pitch come out of block
// building as blocks side by side, one per table column: cut into cells.
void cutTableColumns(const std::vector<Line> &lines, std::vector<Block> &blocks)
{
    std::vector<Block> cells;
    std::vector<bool> cut(blocks.size(), false);
    for (std::vector<std::size_t> group : tables(lines, blocks)) {
        // A wide block beside two tables goes with the first.
        std::erase_if(group, [&](std::size_t b) { return cut[b]; });
        for (std::size_t b : group) {
            std::vector<Block> parts = cutIntoCells(lines, blocks, group, b);
            std::move(parts.begin(), parts.end(), std::back_inserter(cells));
            cut[b] = true;
        }
    }
    for (std::size_t b = blocks.size(); b-- > 0;) {
        if (cut[b])
            blocks.erase(blocks.begin() + static_cast<long>(b));
    }
    std::move(cells.begin(), cells.end(), std::back_inserter(blocks));
}

} // namespace

bool overlapsHorizontally(const Box &a, const Box &b)
{
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0;
}

bool standLevel(const Box &a, const Box &b)
{
    const float shared = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return shared > 0.5f * std::min(a.height(), b.height());
}

std::vector<Block> buildBlocks(const std::vector<Line> &lines)
{
    std::vector<std::size_t> order;
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].horizontal)
            order.push_back(i);
        else
            blocks.push_back({{i}, lines[i].box});
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return lines[a].baseline < lines[b].baseline
               || (lines[a].baseline == lines[b].baseline && lines[a].box.x0 < lines[b].box.x0);
    });
    Neighbours neighbours(lines, order);
    Pitches pitches;
    for (std::size_t i : order) {
        std::size_t above = neighbours.uniqueAbove(i);
        if (above != none && sameSize(lines[above], lines[i]))
            pitches.add(lines[i].size, lines[i].baseline - lines[above].baseline);
    }
    pitches.finish();
    std::vector<std::size_t> blockOf(lines.size(), none);
    for (std::size_t i : order) {
        const Line &line = lines[i];
        std::size_t above = neighbours.uniqueAbove(i);
        bool continues = above != none && sameSize(lines[above], line)
                         && line.baseline - lines[above].baseline <= pitches.pitch(line.size) + 0.25f * line.size;
        if (continues) {
            Block &block = blocks[blockOf[above]];
            block.lines.push_back(i);
            block.box = unite(block.box, line.box);
            blockOf[i] = blockOf[above];
        } else {
            blockOf[i] = blocks.size();
            blocks.push_back({{i}, line.box});
        }
    }
    cutTableColumns(lines, blocks);
    return blocks;
}

} // namespace tet::layout
