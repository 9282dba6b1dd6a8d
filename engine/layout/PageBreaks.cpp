#include "PageBreaks.h"

#include "Blocks.h"
#include "LineKind.h"
#include "Unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tet::layout {
namespace {

// The white space (in ems) beyond the leading that sets running headers,
// footers, page numbers and footnotes apart from the body text.
constexpr float minFurnitureGap = 1.0f;
// How many paragraphs may stand apart at the head and at the foot of a page.
constexpr std::size_t maxHeadFurniture = 3;
constexpr std::size_t maxFootFurniture = 8;
// First-line indents are no deeper than maxIndent (in ems).
constexpr float maxIndent = 4.0f;
// The room (in ems) beyond which a last line ends its paragraph whatever
// word comes next.
constexpr float maxRunOnRoom = 10.0f;
// A column of fewer lines does not show its width.
constexpr std::size_t minColumnLines = 3;
// Type this much smaller than the body text is a footnote's.
constexpr float smallerType = 0.95f;

// The size of most of the page's characters: the body text's.
float bodySize(const PageLayout &page)
{
    std::map<float, std::size_t> characters;
    for (const Line &line : page.lines)
        characters[std::round(2 * line.size) / 2] += line.text.size();
    return std::max_element(characters.begin(), characters.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

float topOf(const PageLayout &page, const std::vector<std::size_t> &paragraph)
{
    float top = std::numeric_limits<float>::max();
    for (std::size_t i : paragraph)
        top = std::min(top, page.lines[i].box.y0);
    return top;
}

bool smallerThan(const PageLayout &page, const std::vector<std::size_t> &paragraph, const Line &body)
{
    return std::all_of(paragraph.begin(), paragraph.end(),
                       [&](std::size_t i) { return page.lines[i].size < smallerType * body.size; });
}

// Every paragraph read after this one is a single line or in smaller type,
// and all of them lie below its last line, set apart by a gap.
bool hasOnlyFurnitureBelow(const PageLayout &page, std::size_t paragraph)
{
    const Line &last = page.lines[page.paragraphs[paragraph].back()];
    float top = std::numeric_limits<float>::max();
    for (std::size_t i = paragraph + 1; i < page.paragraphs.size(); ++i) {
        const std::vector<std::size_t> &later = page.paragraphs[i];
        if (later.size() > 1 && !smallerThan(page, later, last))
            return false;
        top = std::min(top, topOf(page, later));
    }
    return top > last.box.y1 + minFurnitureGap * last.size;
}

// Every paragraph read before this one is a single line, neither bold nor
// larger, and all of them lie above its first line, set apart by a gap.
bool hasOnlyFurnitureAbove(const PageLayout &page, std::size_t paragraph)
{
    const Line &first = page.lines[page.paragraphs[paragraph].front()];
    float bottom = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < paragraph; ++i) {
        const std::vector<std::size_t> &earlier = page.paragraphs[i];
        const Line &line = page.lines[earlier.front()];
        if (earlier.size() > 1 || line.bold || line.size > first.size / smallerType)
            return false;
        bottom = std::max(bottom, line.box.y1);
    }
    return first.box.y0 > bottom + minFurnitureGap * first.size;
}

// The last paragraph of the body text, which ends in the body's size: the
// most furniture that can stand below it is passed over.
std::optional<std::size_t> lastBodyParagraph(const PageLayout &page)
{
    const float size = bodySize(page);
    const std::size_t count = page.paragraphs.size();
    for (std::size_t furniture = std::min(maxFootFurniture, count - 1) + 1; furniture-- > 0;) {
        const std::size_t candidate = count - 1 - furniture;
        const Line &last = page.lines[page.paragraphs[candidate].back()];
        if (std::fabs(last.size - size) <= 0.1f * size && (furniture == 0 || hasOnlyFurnitureBelow(page, candidate)))
            return candidate;
    }
    return std::nullopt;
}

std::size_t firstBodyParagraph(const PageLayout &page)
{
    for (std::size_t furniture = std::min(maxHeadFurniture, page.paragraphs.size() - 1); furniture > 0; --furniture) {
        if (hasOnlyFurnitureAbove(page, furniture))
            return furniture;
    }
    return 0;
}

// The room after the paragraph's last line. A short block does not show its
// column's width, so the lines of its size above and below it do; with
// too few of them, nothing shows that the line is full.
float roomAfter(const PageLayout &page, std::size_t paragraph)
{
    const ParagraphEdges &edges = page.edges[paragraph];
    if (edges.blockLines >= minColumnLines)
        return edges.room;
    const Line &last = page.lines[page.paragraphs[paragraph].back()];
    auto endOf = [&](const Line &line) { return last.rightToLeft ? -line.box.x0 : line.box.x1; };
    float end = endOf(last);
    std::size_t column = 0;
    for (const Line &line : page.lines) {
        if (overlapsHorizontally(line.box, last.box) && std::fabs(line.size - last.size) <= 0.1f * last.size) {
            end = std::max(end, endOf(line));
            ++column;
        }
    }
    return column < minColumnLines ? std::numeric_limits<float>::infinity() : end - endOf(last);
}

// Some paragraph of several lines starts with a first-line indent.
bool startsParagraphsIndented(const PageLayout &page)
{
    for (std::size_t p = 0; p < page.paragraphs.size(); ++p) {
        const float size = page.lines[page.paragraphs[p].front()].size;
        const float indent = page.edges[p].indent;
        if (page.paragraphs[p].size() > 1 && indent > sameEdge * size && indent < maxIndent * size)
            return true;
    }
    return false;
}

} // namespace

PageBreakMarks PageBreaks::mark(int pageNumber, const PageLayout &page, const Vocabulary &vocabulary)
{
    PageBreakMarks marks;
    std::optional<RunOnEnd> previous = std::move(m_end);
    m_end.reset();
    if (page.paragraphs.empty())
        return marks;
    if (previous && previous->pageNumber == pageNumber - 1) {
        const std::size_t first = firstBodyParagraph(page);
        if (auto join = joinWith(*previous, page, first, vocabulary)) {
            marks.continues = first;
            marks.join = *join;
        }
    }
    const std::optional<std::size_t> last = lastBodyParagraph(page);
    if (!last)
        return marks;
    const Line &line = page.lines[page.paragraphs[*last].back()];
    const float room = roomAfter(page, *last);
    if (line.horizontal && (endsWithHyphen(line) || room < maxRunOnRoom * line.size)) {
        marks.runsOn = last;
        m_end = RunOnEnd{pageNumber, line, room, page.edges[*last].endsFlush, startsParagraphsIndented(page)};
    }
    return marks;
}

std::optional<LineBreak> PageBreaks::joinWith(const RunOnEnd &end, const PageLayout &page, std::size_t paragraph,
                                              const Vocabulary &vocabulary)
{
    const Line &last = end.lastLine, &first = page.lines[page.paragraphs[paragraph].front()];
    const ParagraphEdges &edges = page.edges[paragraph];
    if (!sameType(last, first) || last.rightToLeft != first.rightToLeft || startsWithLabel(first)
        || first.startsWithMark || first.words.empty() || edges.indent > sameEdge * first.size)
        return std::nullopt;
    const WordSpan &word = first.rightToLeft ? first.words.back() : first.words.front();
    if (!endsWithHyphen(last) && end.room >= roomForNextWord(last, word.x1 - word.x0))
        return std::nullopt;
    if (endsSentenceBefore(last, first) && !end.endsFlush && !end.indents
        && !startsParagraphsIndented(page))
        return std::nullopt;
    // The page's text has dropped a soft hyphen at its end already.
    if (endsWithHyphen(last) && last.text.back() == softHyphen)
        return LineBreak::Close;
    return lineBreak(last.text, first.text, vocabulary);
}

} // namespace tet::layout
