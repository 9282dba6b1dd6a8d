#include "Paragraphs.h"

#include "ListLabel.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>

namespace tet::layout {
namespace {

// Shifts (in ems) smaller than this are the same left edge.
constexpr float sameEdge = 0.5f;
// The blank a line would need before one more word, in ems.
constexpr float blankWidth = 0.3f;
// The share of a ragged block's width a line must leave free, beyond the
// next word, to end its paragraph.
constexpr float raggedSlack = 0.15f;
// The share of a column's width that the last line of a paragraph going on
// in the next column fills at least, even in ragged text.
constexpr float minContinuedWidth = 0.6f;
// How far (in ems) the lines of a list item may hang in from its label.
constexpr float maxHangingIndent = 4.0f;

// A block's left and right edges. In ragged text (most lines end short of
// the right edge) the lines were not all broken by width alone, so a line
// ends a paragraph only when it leaves clearly more room than the next word.
struct Margins {
    float left = 0, right = 0;
    float slack = 0;
};

Margins marginsOf(const std::vector<Line> &lines, const Block &block)
{
    Margins margins{lines[block.lines.front()].box.x0, lines[block.lines.front()].box.x1, 0};
    for (std::size_t i : block.lines) {
        margins.left = std::min(margins.left, lines[i].box.x0);
        margins.right = std::max(margins.right, lines[i].box.x1);
    }
    std::size_t full = std::count_if(block.lines.begin(), block.lines.end() - 1, [&](std::size_t i) {
        return lines[i].box.x1 > margins.right - lines[i].size;
    });
    if (2 * full < block.lines.size() - 1)
        margins.slack = raggedSlack * (margins.right - margins.left);
    return margins;
}

bool endsWithHyphen(const Line &line)
{
    return !line.text.empty() && (isHyphen(line.text.back()) || line.text.back() == softHyphen);
}

bool startsWithLabel(const Line &line)
{
    return line.words.size() > 1 && line.text.find(U' ') != std::u32string::npos
           && isListLabel(firstToken(line.text));
}

// The line ends short: the next line's first word would have fitted.
bool hasRoomFor(const Line &line, const Line &next, const Margins &margins)
{
    if (next.words.empty() || endsWithHyphen(line))
        return false;
    float word = next.words.front().x1 - next.words.front().x0;
    return line.box.x1 + blankWidth * line.size + word + margins.slack < margins.right;
}

bool sameType(const Line &a, const Line &b)
{
    return a.horizontal && b.horizontal && a.bold == b.bold && std::fabs(a.size - b.size) <= 0.1f * std::max(a.size, b.size);
}

bool startsListItem(const Line &previous, const Line &line)
{
    if (!startsWithLabel(line))
        return false;
    const float tolerance = sameEdge * line.size;
    bool bullet = firstToken(line.text).size() == 1;
    bool outdented = line.box.x0 < previous.box.x0 - tolerance;
    bool siblingItem = startsWithLabel(previous) && std::fabs(previous.box.x0 - line.box.x0) < tolerance;
    return bullet || outdented || siblingItem;
}

// The paragraph being built inside one block.
class BlockParagraph {
public:
    BlockParagraph(const std::vector<Line> &lines, Margins margins) : m_lines(lines), m_margins(margins) {}

    void start(std::size_t line)
    {
        m_first = line;
        m_count = 1;
    }

    bool continuesWith(std::size_t previousIndex, std::size_t lineIndex) const
    {
        const Line &previous = m_lines[previousIndex], &line = m_lines[lineIndex];
        if (!sameType(previous, line) || startsListItem(previous, line) || hasRoomFor(previous, line, m_margins))
            return false;
        const float tolerance = sameEdge * line.size;
        if (m_count == 1 && opensHangingIndent(previous))
            return line.box.x0 > previous.box.x0 - tolerance && line.box.x0 < previous.box.x0 + maxHangingIndent * line.size;
        return std::fabs(line.box.x0 - expectedLeft(previous)) < tolerance;
    }

    // The block's first line goes on with a paragraph from the previous
    // column, so it is no first line.
    void resume(std::size_t line)
    {
        m_first = line;
        m_count = 2;
        m_bodyLeft = m_lines[line].box.x0;
    }

    void add(std::size_t line)
    {
        if (++m_count == 2)
            m_bodyLeft = m_lines[line].box.x0;
    }

private:
    // A first line that may have its following lines indented under it: a
    // list label, or a first line that is itself not indented.
    bool opensHangingIndent(const Line &first) const
    {
        return startsWithLabel(first) || first.box.x0 < m_margins.left + sameEdge * first.size;
    }

    // Where a continuation line of this paragraph starts: under the second
    // line, or, after a first line, at the block's left edge.
    float expectedLeft(const Line &previous) const
    {
        return m_count >= 2 ? m_bodyLeft : std::min(previous.box.x0, m_margins.left);
    }

    const std::vector<Line> &m_lines;
    Margins m_margins;
    std::size_t m_first = 0, m_count = 0;
    float m_bodyLeft = 0;
};

// Whether the first line of the next block goes on with the paragraph that
// the last line of this block ends: a full line at the foot of one column
// and a plain line at the top of the next.
bool continuesInNextColumn(const std::vector<Line> &lines, const Block &block, const Block &next)
{
    const Line &last = lines[block.lines.back()], &first = lines[next.lines.front()];
    if (!sameType(last, first) || startsWithLabel(first))
        return false;
    bool nextColumn = first.baseline < last.baseline - last.size && first.box.x0 > last.box.x1 - last.size;
    if (!nextColumn)
        return false;
    Margins here = marginsOf(lines, block), there = marginsOf(lines, next);
    // A line that goes on in the next column fills most of its own.
    if (last.box.width() < minContinuedWidth * std::max(here.right - here.left, there.right - there.left))
        return false;
    here.right = std::max(here.right, last.box.x0 + (there.right - there.left));
    if (hasRoomFor(last, first, here))
        return false;
    float bodyLeft = next.lines.size() > 1 ? lines[next.lines[1]].box.x0 : there.left;
    return first.box.x0 < bodyLeft + sameEdge * first.size;
}

} // namespace

std::vector<std::vector<std::size_t>> buildParagraphs(const std::vector<Line> &lines, const std::vector<Block> &blocks,
                                                      const std::vector<std::size_t> &order)
{
    std::vector<std::vector<std::size_t>> paragraphs;
    const Block *previousBlock = nullptr;
    for (std::size_t b : order) {
        const Block &block = blocks[b];
        BlockParagraph paragraph(lines, marginsOf(lines, block));
        for (std::size_t k = 0; k < block.lines.size(); ++k) {
            std::size_t line = block.lines[k];
            bool joins = k > 0 ? paragraph.continuesWith(block.lines[k - 1], line)
                               : previousBlock && continuesInNextColumn(lines, *previousBlock, block);
            if (joins)
                paragraphs.back().push_back(line);
            else
                paragraphs.push_back({line});
            if (!joins)
                paragraph.start(line);
            else if (k == 0)
                paragraph.resume(line);
            else
                paragraph.add(line);
        }
        previousBlock = &block;
    }
    return paragraphs;
}

} // namespace tet::layout
