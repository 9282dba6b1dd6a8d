#pragma once

#include <mupdf/fitz.h>

namespace tet {

// MuPDF's interpreter bounds every glyph it shows, for the groups, patterns
// and clips around text, which text extraction never draws. For a font with
// outlines that bound loads the glyph's outline through FreeType, once per
// glyph and parse of the document: a read-ahead that parses the document
// again pays it again. Text extraction needs an outline's box only for the
// few glyphs near the page's edge.

// Once the interpreter has shown text in `font`, bounds its further glyphs
// by the font's box. Only fonts the interpreter has bounded glyph by glyph
// are switched, which is what glyphOutlineBox recognises them by.
void boundGlyphsByFont(fz_font *font);

// The glyph's box as MuPDF bounds it glyph by glyph, also for a font that
// boundGlyphsByFont switched to its font-wide box.
fz_rect glyphOutlineBox(fz_context *ctx, fz_font *font, int gid, fz_matrix trm);

} // namespace tet
