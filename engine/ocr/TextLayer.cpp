#include "TextLayer.h"

#include "layout/Unicode.h"

namespace tet {
namespace {

// Share of a page's glyphs without a Unicode value from which its text layer
// says nothing a reader could use.
constexpr double UnusableShare = 0.9;

// What MuPDF gives a glyph whose font maps it to no character: the
// replacement character, a control code or a private-use code.
bool lacksUnicode(char32_t c)
{
    return c == 0xFFFD || c < 0x20 || (c >= 0xE000 && c <= 0xF8FF);
}

} // namespace

bool needsRecognition(OcrMode mode, const layout::PageText &page)
{
    if (mode != OcrMode::Auto)
        return mode == OcrMode::Always;
    std::size_t glyphs = 0, withoutUnicode = 0;
    for (const auto &line : page.lines) {
        for (const auto &glyph : line.glyphs) {
            if (layout::isBlank(glyph.c))
                continue;
            ++glyphs;
            withoutUnicode += lacksUnicode(glyph.c);
        }
    }
    return glyphs == 0 || static_cast<double>(withoutUnicode) >= UnusableShare * static_cast<double>(glyphs);
}

} // namespace tet
