#pragma once

#include "layout/PageText.h"

#include <mupdf/fitz.h>

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tet {

// Whether MuPDF gave a glyph no character of the text: the replacement
// character or a private-use code.
inline bool lacksCharacter(char32_t c)
{
    return c == 0xFFFD || (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

// The character a glyph name stands for: a standard glyph name, uniXXXX or
// uXXXX[XX], also with a variant suffix (".alt") or a TeX size suffix
// ("radicalbig", "summationtext"); 0 when the name gives none.
char32_t characterFromGlyphName(std::string_view name);

// Numbers a page's fonts in order of first use and describes each for the
// layout in the page's font list.
class FontTable {
public:
    explicit FontTable(std::vector<layout::Font> &fonts) : m_fonts(fonts) {}

    // What the page keeps of a font: its number, and the advance widths
    // fz_advance_glyph gives its first glyphs (NaN: not asked yet), since a
    // page draws few glyphs many times.
    using Advances = std::array<float, 256>;
    struct Known {
        std::uint16_t index = 0;
        Advances advances;
    };

    // Numbers the font on its first use. Never raises a MuPDF error; may
    // throw std::bad_alloc.
    Known &known(fz_context *ctx, fz_font *font);
    std::uint16_t indexOf(fz_context *ctx, fz_font *font) { return known(ctx, font).index; }

    // For a glyph whose character lacksCharacter: the one its name in the
    // font gives, else U+FFFD, which the layout leaves out. Never raises a
    // MuPDF error; may throw std::bad_alloc.
    char32_t namedCharacter(fz_context *ctx, fz_font *font, int gid);

private:
    std::vector<layout::Font> &m_fonts;
    std::unordered_map<const fz_font *, Known> m_known;
    // Few glyphs lack a character; their names are looked up once a page.
    std::map<std::pair<const fz_font *, int>, char32_t> m_named;
};

} // namespace tet
