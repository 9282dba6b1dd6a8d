/*
 * Lays out a page by splitting it into the parts uprightParts returns, or taking it whole when
 * there are none. Each piece goes through line building, block building, reading order and
 * paragraph building, and the pieces' results are concatenated. paragraphTexts then renders each
 * paragraph's lines as text.
 */
#include "Layout.h"

#include "Blocks.h"
#include "LineBuilder.h"
#include "Orientation.h"
#include "ParagraphText.h"
#include "Paragraphs.h"
#include "ReadingOrder.h"

#include <iterator>

namespace tet::layout {

namespace {

PageLayout analyseUpright(const PageText &page)
{
    PageLayout layout;
    layout.lines = buildLines(page);
    std::vector<Block> blocks = buildBlocks(layout.lines);
    buildParagraphs(layout, blocks, readingOrder(blocks, layout.lines));
    return layout;
}

void append(PageLayout &layout, PageLayout part)
{
    const std::size_t offset = layout.lines.size();
    std::move(part.lines.begin(), part.lines.end(), std::back_inserter(layout.lines));
    for (auto &paragraph : part.paragraphs) {
        for (std::size_t &line : paragraph)
            line += offset;
        layout.paragraphs.push_back(std::move(paragraph));
    }
    std::move(part.edges.begin(), part.edges.end(), std::back_inserter(layout.edges));
}

} // namespace

PageLayout analysePage(const PageText &page)
{
    std::vector<PageText> parts = uprightParts(page);
    // An empty result means the page is analysed as it stands.
    if (parts.empty())
        return analyseUpright(page);
    PageLayout layout;
    for (const PageText &part : parts)
        append(layout, analyseUpright(part));
    return layout;
}

std::vector<std::string> paragraphTexts(const PageLayout &page, const Vocabulary &vocabulary)
{
    std::vector<std::string> texts;
    texts.reserve(page.paragraphs.size());
    for (const auto &paragraph : page.paragraphs)
        texts.push_back(paragraphText(page.lines, paragraph, vocabulary));
    return texts;
}

} // namespace tet::layout
