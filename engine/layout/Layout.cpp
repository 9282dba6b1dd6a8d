#include "Layout.h"

#include "Blocks.h"
#include "LineBuilder.h"
#include "ParagraphText.h"
#include "Paragraphs.h"
#include "ReadingOrder.h"

namespace tet::layout {

PageLayout analysePage(const PageText &page)
{
    PageLayout layout;
    layout.lines = buildLines(page);
    std::vector<Block> blocks = buildBlocks(layout.lines);
    layout.paragraphs = buildParagraphs(layout.lines, blocks, readingOrder(blocks, layout.lines));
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
