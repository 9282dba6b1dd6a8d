#include "Paragraphs.h"

#include "LineKind.h"
#include "ListLabel.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tet::layout {
namespace {

// The share of a ragged block's width a line must leave free, beyond the
// next word, to end its paragraph.
constexpr float raggedSlack = 0.15f;
// The share of the page's widest line below which a block is narrow.
constexpr float narrowBlock = 0.3f;
// The share of a column's width that the last line of a paragraph going on
// in the next column fills at least, even in ragged text.
constexpr float minContinuedWidth = 0.6f;
// The gap (in ems) that sets a float off from the text below it.
constexpr float minFloatGap = 1.5f;
// How far (in ems) the lines of a list item may hang in from its label.
constexpr float maxHangingIndent = 4.0f;
// A block of fewer lines does not show whether it is justified.
constexpr std::size_t minLinesForEdges = 3;
// How close (in ems) to the end edge a line spread to the full width ends.
constexpr float flushEnd = 0.05f;

// A block's start and end edges, measured along its lines' direction: for
// right-to-left text the page is read mirrored, so that a line starts at
// its right end. In ragged text (most lines end short of the end edge) the
// lines were not all broken by width alone, so a line ends a paragraph only
// when it leaves clearly more room than the next word.
struct Margins {
    bool mirrored = false;
    float start = 0, end = 0;
    float slack = 0;
    // The right end that the page's lines keep to but for one overfull line,
    // which in right-to-left text sticks out at its start.
    float rightEdge = std::numeric_limits<float>::max();

    float startOf(const Line &line) const
    {
        return mirrored ? -std::min(line.box.x1, rightEdge) : line.box.x0;
    }
    float endOf(const Line &line) const { return mirrored ? -line.box.x0 : line.box.x1; }
    // The width of the line's first word in reading order.
    float firstWordWidth(const Line &line) const
    {
        const WordSpan &word = mirrored ? line.words.back() : line.words.front();
        return word.x1 - word.x0;
    }
};

Margins marginsOf(const std::vector<Line> &lines, const Block &block, float textWidth = 0,
                  float rightEdge = std::numeric_limits<float>::max())
{
    Margins margins;
    margins.rightEdge = rightEdge;
    const auto rightToLeft = std::count_if(block.lines.begin(), block.lines.end(),
                                           [&](std::size_t i) { return lines[i].rightToLeft; });
    margins.mirrored = 2 * static_cast<std::size_t>(rightToLeft) > block.lines.size();
    margins.start = margins.startOf(lines[block.lines.front()]);
    margins.end = margins.endOf(lines[block.lines.front()]);
    for (std::size_t i : block.lines) {
        margins.start = std::min(margins.start, margins.startOf(lines[i]));
        margins.end = std::max(margins.end, margins.endOf(lines[i]));
    }
    std::size_t full = std::count_if(block.lines.begin(), block.lines.end() - 1, [&](std::size_t i) {
        return margins.endOf(lines[i]) > margins.end - lines[i].size;
    });
    // Narrow blocks of short lines (addresses, signatures, dates) end a
    // line wherever the next word would have fitted.
    const bool narrow = margins.end - margins.start < narrowBlock * textWidth;
    if (2 * full < block.lines.size() - 1 && !narrow)
        margins.slack = raggedSlack * (margins.end - margins.start);
    return margins;
}

// A narrow block whose lines are set apart by their shape, not broken by
// width: flush with the end edge but ragged at the start (a sender's
// address or a date set to the right), or each line starting with a
// capital or a figure (an address, a signature under a name).
bool setsLinesApart(const std::vector<Line> &lines, const Block &block, const Margins &margins,
                    float textWidth)
{
    if (block.lines.size() < 2 || margins.end - margins.start >= narrowBlock * textWidth)
        return false;
    const float tolerance = sameEdge * lines[block.lines.front()].size;
    const bool flushEnd = std::all_of(block.lines.begin(), block.lines.end(), [&](std::size_t i) {
        return margins.endOf(lines[i]) > margins.end - tolerance;
    });
    const bool raggedStart = std::any_of(block.lines.begin(), block.lines.end(), [&](std::size_t i) {
        return margins.startOf(lines[i]) > margins.start + tolerance;
    });
    if (flushEnd && raggedStart)
        return true;
    return std::all_of(block.lines.begin(), block.lines.end(), [&](std::size_t i) {
        const std::u32string &text = lines[i].text;
        return !text.empty() && (isUpper(text.front()) || isDigit(text.front()));
    });
}

// The line ends short: the next line's first word would have fitted.
bool hasRoomFor(const Line &line, const Line &next, const Margins &margins)
{
    if (next.words.empty() || endsWithHyphen(line))
        return false;
    return margins.endOf(line) + roomForNextWord(line, margins.firstWordWidth(next)) + margins.slack < margins.end;
}

// The start edge that most of the block's lines share, which an overfull
// line does not move. The lines of a block are of one size.
float commonStart(const std::vector<Line> &lines, const Block &block, const Margins &margins)
{
    std::vector<float> starts;
    starts.reserve(block.lines.size());
    for (std::size_t i : block.lines)
        starts.push_back(margins.startOf(lines[i]));
    std::sort(starts.begin(), starts.end());
    const float tolerance = sameEdge * lines[block.lines.front()].size;
    float common = starts.front();
    std::ptrdiff_t most = 0;
    for (float start : starts) {
        const auto shared = std::upper_bound(starts.begin(), starts.end(), start + tolerance)
                            - std::lower_bound(starts.begin(), starts.end(), start - tolerance);
        if (shared > most) {
            common = start;
            most = shared;
        }
    }
    return common;
}

// Some line of the block starts with a first-line indent.
bool hasIndentedLine(const std::vector<Line> &lines, const Block &block, const Margins &margins)
{
    const float common = commonStart(lines, block, margins);
    return std::any_of(block.lines.begin(), block.lines.end(), [&](std::size_t i) {
        const float indent = margins.startOf(lines[i]) - common;
        return indent > sameEdge * lines[i].size && indent < maxHangingIndent * lines[i].size;
    });
}

// The line was spread to the block's full width, as a paragraph's last
// line of justified text is not.
bool endsFlush(const Line &line, const Block &block, const Margins &margins)
{
    return block.lines.size() >= minLinesForEdges && margins.slack == 0
           && margins.end - margins.endOf(line) < flushEnd * line.size;
}

bool startsListItem(const Line &previous, const Line &line, const Margins &margins)
{
    if (!startsWithLabel(line))
        return false;
    const float tolerance = sameEdge * line.size;
    bool bullet = firstToken(line.text).size() == 1;
    bool outdented = margins.startOf(line) < margins.startOf(previous) - tolerance;
    bool siblingItem = startsWithLabel(previous) && std::fabs(margins.startOf(previous) - margins.startOf(line)) < tolerance;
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
        if (!sameType(previous, line) || line.startsWithMark || startsListItem(previous, line, m_margins)
            || hasRoomFor(previous, line, m_margins))
            return false;
        const float tolerance = sameEdge * line.size;
        const float start = m_margins.startOf(line), previousStart = m_margins.startOf(previous);
        if (m_count == 1 && opensHangingIndent(previous))
            return start > previousStart - tolerance && start < previousStart + maxHangingIndent * line.size;
        return std::fabs(start - expectedStart(previous)) < tolerance;
    }

    // The block's first line goes on with a paragraph from the previous
    // column, so it is no first line.
    void resume(std::size_t line)
    {
        m_first = line;
        m_count = 2;
        m_bodyStart = m_margins.startOf(m_lines[line]);
    }

    void add(std::size_t line)
    {
        if (++m_count == 2)
            m_bodyStart = m_margins.startOf(m_lines[line]);
    }

private:
    // A first line that may have its following lines indented under it: a
    // list label, or a first line that is itself not indented.
    bool opensHangingIndent(const Line &first) const
    {
        return startsWithLabel(first) || m_margins.startOf(first) < m_margins.start + sameEdge * first.size;
    }

    // Where a continuation line of this paragraph starts: under the second
    // line, or, after a first line, at the block's start edge.
    float expectedStart(const Line &previous) const
    {
        return m_count >= 2 ? m_bodyStart : std::min(m_margins.startOf(previous), m_margins.start);
    }

    const std::vector<Line> &m_lines;
    Margins m_margins;
    std::size_t m_first = 0, m_count = 0;
    float m_bodyStart = 0;
};

// Whether the first line of the next block goes on with the paragraph that
// the last line of this block ends: a full line at the foot of one column
// and a plain line at the top of the next.
bool continuesInNextColumn(const std::vector<Line> &lines, const Block &block, const Block &next)
{
    const Line &last = lines[block.lines.back()], &first = lines[next.lines.front()];
    if (!sameType(last, first) || startsWithLabel(first) || first.startsWithMark)
        return false;
    bool nextColumn = first.baseline < last.baseline - last.size && first.box.x0 > last.box.x1 - last.size;
    if (!nextColumn)
        return false;
    Margins here = marginsOf(lines, block), there = marginsOf(lines, next);
    if (here.mirrored || there.mirrored)
        return false;
    // A line that goes on in the next column fills most of its own, and
    // the next column is text, not a column of table cells.
    const float width = std::max(here.end - here.start, there.end - there.start);
    if (last.box.width() < minContinuedWidth * width)
        return false;
    if (next.lines.size() > 1 && std::all_of(next.lines.begin(), next.lines.end(), [&](std::size_t i) {
            return lines[i].box.width() < minContinuedWidth * (here.end - here.start);
        }))
        return false;
    // A sentence that ends at the foot of the column, with a capital at the
    // top of the next, ends the paragraph, unless the text marks paragraphs
    // by indents or the line was spread to full width.
    if (endsSentenceBefore(last, first) && !endsFlush(last, block, here) && !hasIndentedLine(lines, block, here)
        && !hasIndentedLine(lines, next, there))
        return false;
    here.end = std::max(here.end, last.box.x0 + (there.end - there.start));
    if (hasRoomFor(last, first, here))
        return false;
    float bodyLeft = next.lines.size() > 1 ? lines[next.lines[1]].box.x0 : there.start;
    return first.box.x0 < bodyLeft + sameEdge * first.size;
}

// A block read between the end of one column and the top of the next that
// does not stop a paragraph from going on there: a footnote in smaller
// type, or a float (table, figure) at the top of the next column, set off
// from the text below it by more than a paragraph gap. A heading stops it.
bool interrupts(const std::vector<Line> &lines, const Block &block, const Block &next)
{
    const Line &body = lines[next.lines.front()];
    bool smaller = true;
    for (std::size_t i : block.lines) {
        if (lines[i].bold || lines[i].size > 1.05f * body.size)
            return false;
        smaller = smaller && lines[i].size < 0.95f * body.size;
    }
    const float gap = next.box.y0 - block.box.y1;
    return smaller || (overlapsHorizontally(block.box, next.box) && gap >= minFloatGap * body.size);
}

// The right end of the page's lines when one line alone overruns it by
// more than an em: an overfull line.
float rightEdgeOf(const std::vector<Line> &lines)
{
    const Line *furthest = nullptr;
    float next = std::numeric_limits<float>::lowest();
    for (const Line &line : lines) {
        if (!furthest || line.box.x1 > furthest->box.x1) {
            if (furthest)
                next = furthest->box.x1;
            furthest = &line;
        } else {
            next = std::max(next, line.box.x1);
        }
    }
    return furthest && furthest->box.x1 - next > furthest->size ? next : std::numeric_limits<float>::max();
}

// The paragraphs of the blocks in reading order; a paragraph whose column
// ends goes on at the top of the next one, also past floats and footnotes
// read in between, which then follow it.
class ParagraphBuilder {
public:
    ParagraphBuilder(const std::vector<Line> &lines, const std::vector<Block> &blocks)
        : m_lines(lines), m_blocks(blocks)
    {
        for (const Line &line : lines)
            m_textWidth = std::max(m_textWidth, line.box.width());
        m_rightEdge = rightEdgeOf(lines);
    }

    void addBlock(std::size_t b)
    {
        const Block &block = m_blocks[b];
        const Margins margins = marginsOf(m_lines, block, m_textWidth, m_rightEdge);
        BlockParagraph paragraph(m_lines, margins);
        const float bodyStart = commonStart(m_lines, block, margins);
        const bool apart = setsLinesApart(m_lines, block, margins, m_textWidth) && standsAlone(b);
        std::size_t current = continued(block);
        for (std::size_t k = 0; k < block.lines.size(); ++k) {
            std::size_t line = block.lines[k];
            bool joins = k > 0 ? !apart && paragraph.continuesWith(block.lines[k - 1], line)
                               : current != none;
            if (!joins) {
                current = m_paragraphs.size();
                m_paragraphs.push_back({line});
                m_edges.push_back({margins.startOf(m_lines[line]) - bodyStart});
                paragraph.start(line);
            } else {
                m_paragraphs[current].push_back(line);
                if (k == 0)
                    paragraph.resume(line);
                else
                    paragraph.add(line);
            }
            setEnd(m_edges[current], block, margins, m_lines[line]);
        }
        m_read.push_back({b, current});
    }

    // Where the paragraph ends for now: after the block's line.
    static void setEnd(ParagraphEdges &edges, const Block &block, const Margins &margins, const Line &line)
    {
        const float room = margins.end - margins.endOf(line);
        edges.room = room - margins.slack;
        edges.blockLines = block.lines.size();
        edges.endsFlush = endsFlush(line, block, margins);
    }

    void takeInto(PageLayout &layout)
    {
        layout.paragraphs = std::move(m_paragraphs);
        layout.edges = std::move(m_edges);
    }

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    // How many blocks back a column end is looked for.
    static constexpr std::size_t maxLookBack = 24;

    struct ReadBlock {
        std::size_t block, lastParagraph;
    };

    // The paragraph that the block's first line goes on with, or none: the
    // last paragraph of a block read before it whose column it continues,
    // when every block read in between interrupts.
    std::size_t continued(const Block &block) const
    {
        if (block.cell)  // a table cell holds its own text
            return none;
        const std::size_t reach = std::min(maxLookBack, m_read.size());
        for (std::size_t back = 1; back <= reach; ++back) {
            // The blocks read since the candidate must all interrupt.
            if (back > 1 && !interrupts(m_lines, m_blocks[m_read[m_read.size() - back + 1].block], block))
                return none;
            const ReadBlock &candidate = m_read[m_read.size() - back];
            const Block &end = m_blocks[candidate.block];
            if (end.cell)
                continue;
            // Past other blocks, only a paragraph of several lines goes on,
            // into a block of several lines whose first line is full.
            if ((back == 1 || goesOnAsBody(end, block)) && continuesInNextColumn(m_lines, end, block))
                return candidate.lastParagraph;
        }
        return none;
    }

    // No other block stands level with it: no column or table cell beside.
    bool standsAlone(std::size_t b) const
    {
        for (std::size_t other = 0; other < m_blocks.size(); ++other) {
            if (other != b && standLevel(m_blocks[other].box, m_blocks[b].box))
                return false;
        }
        return true;
    }

    bool goesOnAsBody(const Block &end, const Block &next) const
    {
        if (end.lines.size() < 2 || next.lines.size() < 2 || m_lines[end.lines.back()].bold)
            return false;
        return m_lines[next.lines.front()].box.width() >= minContinuedWidth * end.box.width();
    }

    const std::vector<Line> &m_lines;
    const std::vector<Block> &m_blocks;
    std::vector<std::vector<std::size_t>> m_paragraphs;
    std::vector<ParagraphEdges> m_edges;
    std::vector<ReadBlock> m_read;
    float m_textWidth = 0;
    float m_rightEdge = std::numeric_limits<float>::max();
};

} // namespace

void buildParagraphs(PageLayout &layout, const std::vector<Block> &blocks, const std::vector<std::size_t> &order)
{
    ParagraphBuilder builder(layout.lines, blocks);
    for (std::size_t b : order)
        builder.addBlock(b);
    builder.takeInto(layout);
}

} // namespace tet::layout
