#include "FontTable.h"

#include <algorithm>
#include <string>

namespace tet {
namespace {

// Many embedded fonts carry no bold flag; their names still say it.
bool namesBoldFace(const std::string &name)
{
    for (const char *weight : {"Bold", "Black", "Heavy", "Semibold", "Demi"}) {
        if (name.find(weight) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

std::uint16_t FontTable::indexOf(fz_context *ctx, fz_font *font)
{
    auto [it, added] = m_index.try_emplace(font, 0);
    if (!added)
        return it->second;
    it->second = static_cast<std::uint16_t>(std::min<std::size_t>(m_fonts.size(), 0xFFFF));
    std::string name = fz_font_name(ctx, font);
    const bool bold = fz_font_is_bold(ctx, font) != 0 || namesBoldFace(name);
    m_fonts.push_back({std::move(name), bold, fz_font_is_italic(ctx, font) != 0});
    return it->second;
}

} // namespace tet
