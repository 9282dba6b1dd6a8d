#pragma once

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <vector>

namespace tet {

// MuPDF's interpreter bounds every glyph it shows and unites the boxes, for
// the groups, patterns and clips around text, which text extraction never
// draws. For a font with outlines each bound loads the glyph's outline
// through FreeType once per glyph and parse, and every glyph's box is
// transformed and united. While a page is read, its fonts are made to cost
// nothing there: MuPDF takes the font's box instead of the outline's (its
// own use_glyph_bbox switch), and that box is infinite, which its
// rectangle arithmetic passes through at once. The page's text needs real
// boxes in two places only, which these give: the font's own box (the
// extent of vertical text) and a glyph's outline (whether a glyph near the
// page's edge lies wholly off it). Every font is restored when the object
// goes, so that nothing else that reads the parse sees the switch.
class PageFontBoxes {
public:
    explicit PageFontBoxes(fz_context *ctx) : m_ctx(ctx) {}
    ~PageFontBoxes();
    PageFontBoxes(const PageFontBoxes &) = delete;
    PageFontBoxes &operator=(const PageFontBoxes &) = delete;

    // Switches the fonts of a page's resources and of the forms they hold,
    // loading them as the interpreter will (it then finds them loaded).
    // Never raises a MuPDF error or throws: a font it cannot load or find
    // room for stays as it is.
    void switchFontsOf(pdf_document *doc, pdf_obj *resources) noexcept;

    // Switches a font the page draws with that was not found beforehand.
    // Never raises a MuPDF error; may throw std::bad_alloc, the font then
    // left as it was.
    void switchFont(fz_font *font);

    // The font's own box, also while switched.
    fz_rect fontBox(const fz_font *font) const;

    // The glyph's box as MuPDF bounds it glyph by glyph, also while switched.
    fz_rect glyphOutlineBox(fz_font *font, int gid, fz_matrix trm) const;

private:
    struct Switched {
        fz_font *font;  // kept until restored
        fz_rect box;
    };
    // What the look ahead at a page's fonts has gone through so far.
    struct Walk {
        int fonts = 0;
        int forms = 0;
    };
    void switchFontsIn(pdf_document *doc, pdf_obj *resources, int depth, Walk &walk);
    void switchWithRoom(fz_font *font) noexcept;
    const Switched *find(const fz_font *font) const;

    fz_context *const m_ctx;
    std::vector<Switched> m_switched;
};

} // namespace tet
