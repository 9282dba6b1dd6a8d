#include "GlyphBounds.h"

#include <algorithm>

namespace tet {
namespace {

// Bounds on the look ahead at a page's fonts: resources shared by a whole
// document can list far more than one page draws with.
constexpr int MaxFonts = 64;
constexpr int MaxForms = 32;
constexpr int MaxFormDepth = 3;

struct FoundFonts {
    fz_font *fonts[MaxFonts];  // each kept
    int count = 0;
    int forms = 0;
};

bool switchable(const fz_font *font)
{
    return font->use_glyph_bbox && font->ft_face && !font->t3procs;
}

// Raises MuPDF errors; what it found before one stays found. Only
// trivially destructible locals, as MuPDF's errors jump past the frames.
void findFonts(fz_context *ctx, pdf_document *doc, pdf_obj *resources, int depth, FoundFonts &found)
{
    pdf_obj *fonts = pdf_dict_get(ctx, resources, PDF_NAME(Font));
    for (int i = 0, n = pdf_dict_len(ctx, fonts); i < n && found.count < MaxFonts; ++i) {
        pdf_font_desc *desc = pdf_load_font(ctx, doc, resources, pdf_dict_get_val(ctx, fonts, i));
        found.fonts[found.count++] = fz_keep_font(ctx, desc->font);
        pdf_drop_font(ctx, desc);
    }
    if (depth == MaxFormDepth)
        return;
    pdf_obj *xobjects = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
    for (int i = 0, n = pdf_dict_len(ctx, xobjects); i < n && found.forms < MaxForms; ++i) {
        pdf_obj *xobject = pdf_dict_get_val(ctx, xobjects, i);
        if (!pdf_name_eq(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Subtype)), PDF_NAME(Form)))
            continue;
        ++found.forms;
        findFonts(ctx, doc, pdf_dict_get(ctx, xobject, PDF_NAME(Resources)), depth + 1, found);
    }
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

void PageFontBoxes::switchFontsOf(fz_context *ctx, pdf_document *doc, pdf_obj *resources) noexcept
{
    FoundFonts found;
    fz_var(found);
    fz_try(ctx) findFonts(ctx, doc, resources, 0, found);
    fz_catch(ctx) {}  // the interpreter meets the error itself, as before
    bool room = true;
    try {
        m_switched.reserve(m_switched.size() + static_cast<std::size_t>(found.count));
    } catch (...) {
        room = false;
    }
    m_ctx = ctx;
    for (int i = 0; i < found.count; ++i) {
        fz_font *font = found.fonts[i];
        if (room && switchable(font) && !find(font))
            switchKept(font);
        else
            fz_drop_font(ctx, font);
    }
}

void PageFontBoxes::switchFont(fz_context *ctx, fz_font *font)
{
    if (!switchable(font) || find(font))
        return;
    m_switched.reserve(m_switched.size() + 1);
    m_ctx = ctx;
    switchKept(fz_keep_font(ctx, font));
}

// `font` is kept; room for it is reserved.
void PageFontBoxes::switchKept(fz_font *font)
{
    m_switched.push_back({font, font->bbox});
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

fz_rect PageFontBoxes::glyphOutlineBox(fz_context *ctx, fz_font *font, int gid, fz_matrix trm) const
{
    if (!find(font))
        return fz_bound_glyph(ctx, font, gid, trm);
    // A MuPDF error in between leaves the flag set; the font is restored
    // with the page all the same.
    font->use_glyph_bbox = 1;
    const fz_rect box = fz_bound_glyph(ctx, font, gid, trm);
    font->use_glyph_bbox = 0;
    return box;
}

} // namespace tet
