#include "GlyphBounds.h"

namespace tet {
namespace {

// MuPDF creates the per-glyph box table of a font on the first glyph it
// bounds, and only for fonts created with per-glyph boxes: such a font with
// the flag cleared is one boundGlyphsByFont switched.
bool switchedToFontBox(const fz_font *font)
{
    return !font->use_glyph_bbox && font->bbox_table;
}

} // namespace

// Fonts are never shared between parses (each parse loads its own), so the
// flag is only ever touched by the thread reading that parse.
void boundGlyphsByFont(fz_font *font)
{
    if (font->use_glyph_bbox && font->bbox_table && font->ft_face)
        font->use_glyph_bbox = 0;
}

fz_rect glyphOutlineBox(fz_context *ctx, fz_font *font, int gid, fz_matrix trm)
{
    if (!switchedToFontBox(font))
        return fz_bound_glyph(ctx, font, gid, trm);
    // A MuPDF error in between leaves the font bounded glyph by glyph: slower, not wrong.
    font->use_glyph_bbox = 1;
    const fz_rect box = fz_bound_glyph(ctx, font, gid, trm);
    font->use_glyph_bbox = 0;
    return box;
}

} // namespace tet
