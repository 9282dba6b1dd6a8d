#include "TetmlPage.h"

#include <utility>

namespace nvpdf {

void clearPage(TetmlPage &page)
{
    std::vector<TetmlParagraph> paragraphs = std::move(page.paragraphs);
    paragraphs.clear();
    page = TetmlPage{};
    page.paragraphs = std::move(paragraphs);
}

std::optional<PageJoin> pageJoinNamed(std::string_view name)
{
    if (name == "blank")
        return PageJoin::Blank;
    if (name == "close")
        return PageJoin::Close;
    if (name == "dehyphenate")
        return PageJoin::Dehyphenate;
    return std::nullopt;
}

} // namespace nvpdf
