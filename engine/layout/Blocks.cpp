#include "Blocks.h"

#include <algorithm>
#include <cmath>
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
    return blocks;
}

} // namespace tet::layout
