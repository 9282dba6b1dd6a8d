#include "TetmlPage.h"

namespace nvpdf {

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
