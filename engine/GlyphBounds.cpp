#include "GlyphBounds.h"

#include <algorithm>

namespace tet {
namespace {

// Bounds on the look ahead at a page's fonts: resources shared by a whole
// document can list far more than one page draws with.
constexpr int MaxFonts = 64;
constexpr int MaxForms = 32;
constexpr int MaxFormDepth = 3;

bool switchable(const fz_font *font)
{
    return font->use_glyph_bbox && font->ft_face && !font->t3procs;
}

} // namespace

PageFontBoxes::~PageFontBoxes()
{
    for (const Switched &entry : m_switched) {
        entry.font->bbox = entry.box;
        entry.font->use_glyph_bbox = 1;
        fz_drop_font(m_ctx, entry.font);
    }
}

void PageFontBoxes::switchFontsOf(pdf_document *doc, pdf_obj *resources) noexcept
{
    try {
        m_switched.reserve(m_switched.size() + MaxFonts);
    } catch (...) {
        return;  // no room: the fonts stay as they are
    }
    Walk walk;
    fz_var(walk);
    fz_try(m_ctx) switchFontsIn(doc, resources, 0, walk);
    fz_catch(m_ctx) {}  // the interpreter meets the error itself, as before
}

// Raises MuPDF errors; the fonts switched before one stay switched. Only
// trivially destructible locals, as MuPDF's errors jump past the frames.
void PageFontBoxes::switchFontsIn(pdf_document *doc, pdf_obj *resources, int depth, Walk &walk)
{
    pdf_obj *fonts = pdf_dict_get(m_ctx, resources, PDF_NAME(Font));
    for (int i = 0, n = pdf_dict_len(m_ctx, fonts); i < n && walk.fonts < MaxFonts; ++i, ++walk.fonts) {
        pdf_font_desc *desc = pdf_load_font(m_ctx, doc, resources, pdf_dict_get_val(m_ctx, fonts, i));
        switchWithRoom(desc->font);
        pdf_drop_font(m_ctx, desc);
    }
    if (depth == MaxFormDepth)
        return;
    pdf_obj *xobjects = pdf_dict_get(m_ctx, resources, PDF_NAME(XObject));
    for (int i = 0, n = pdf_dict_len(m_ctx, xobjects); i < n && walk.forms < MaxForms; ++i) {
        pdf_obj *xobject = pdf_dict_get_val(m_ctx, xobjects, i);
        if (!pdf_name_eq(m_ctx, pdf_dict_get(m_ctx, xobject, PDF_NAME(Subtype)), PDF_NAME(Form)))
            continue;
        ++walk.forms;
        switchFontsIn(doc, pdf_dict_get(m_ctx, xobject, PDF_NAME(Resources)), depth + 1, walk);
    }
}

void PageFontBoxes::switchFont(fz_font *font)
{
    if (!switchable(font))
        return;
    m_switched.reserve(m_switched.size() + 1);
    switchWithRoom(font);
}

// A switched font no longer counts as switchable, so none is switched twice.
void PageFontBoxes::switchWithRoom(fz_font *font) noexcept
{
    if (!switchable(font))
        return;
    m_switched.push_back({fz_keep_font(m_ctx, font), font->bbox});
    font->use_glyph_bbox = 0;
    font->bbox = fz_infinite_rect;
}

const PageFontBoxes::Switched *PageFontBoxes::find(const fz_font *font) const
{
    const auto entry = std::find_if(m_switched.begin(), m_switched.end(),
                                    [&](const Switched &e) { return e.font == font; });
    return entry != m_switched.end() ? &*entry : nullptr;
}

fz_rect PageFontBoxes::fontBox(const fz_font *font) const
{
    const Switched *entry = find(font);
    return entry ? entry->box : font->bbox;
}

fz_rect PageFontBoxes::glyphOutlineBox(fz_font *font, int gid, fz_matrix trm) const
{
    if (!find(font))
        return fz_bound_glyph(m_ctx, font, gid, trm);
    // A MuPDF error in between leaves the flag set; the font is restored
    // with the page all the same.
    font->use_glyph_bbox = 1;
    const fz_rect box = fz_bound_glyph(m_ctx, font, gid, trm);
    font->use_glyph_bbox = 0;
    return box;
}

} // namespace tet
