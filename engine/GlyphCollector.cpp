#include "GlyphCollector.h"

#include "FontTable.h"
#include "GlyphBounds.h"
#include "TextDrawing.h"
#include "TextLineBuilder.h"

#include <algorithm>
#include <cmath>
#include <exception>

// MuPDF reports errors by longjmp, which skips C++ destructors: the device
// callbacks below hold only trivially destructible locals while they call
// MuPDF, and every C++ call that may throw runs inside `guarded`, because
// no exception may unwind through MuPDF's C frames.
namespace tet {
namespace {

struct Collection {
    explicit Collection(fz_context *ctx) : fontBoxes(ctx) {}
    PageFontBoxes fontBoxes;  // restores the fonts once the page is read
    layout::PageText page;
    TextLineBuilder lines{page};
    FontTable fonts{page.fonts};
    std::exception_ptr failure;  // rethrown once MuPDF has returned
};

template <typename Action>
void guarded(Collection &collection, const Action &action) noexcept
{
    try {
        action();
    } catch (...) {
        collection.failure = std::current_exception();
    }
}

Vec2 toVec(fz_point p)
{
    return {p.x, p.y};
}

// What fz_transform_point_xy computes, in the same order, without a call
// for every glyph.
Vec2 transformed(float x, float y, const fz_matrix &m)
{
    return {x * m.a + y * m.c + m.e, x * m.b + y * m.d + m.f};
}

struct SpanGeometry {
    SpanStyle style;
    Vec2 advance;  // page-space length of one em of advance width
};

SpanGeometry spanGeometry(fz_context *ctx, const fz_text_span &span, fz_matrix ctm,
                          const PageFontBoxes &fontBoxes)
{
    const fz_matrix trm = fz_concat(span.trm, ctm);
    const bool vertical = span.wmode != 0;
    const fz_point advance = fz_transform_vector(vertical ? fz_make_point(0, -1) : fz_make_point(1, 0), trm);
    SpanGeometry geometry;
    geometry.advance = toVec(advance);
    geometry.style.dir = toVec(fz_normalize_vector(advance));
    geometry.style.size = fz_matrix_expansion(trm);
    geometry.style.vertical = vertical;
    fz_point ascent, descent;
    if (vertical) {
        const fz_rect bbox = fontBoxes.fontBox(span.font);
        ascent = fz_transform_vector(fz_make_point(bbox.x1, 0), trm);
        descent = fz_transform_vector(fz_make_point(bbox.x0, 0), trm);
    } else {
        ascent = fz_transform_vector(fz_make_point(0, fz_font_ascender(ctx, span.font)), trm);
        descent = fz_transform_vector(fz_make_point(0, fz_font_descender(ctx, span.font)), trm);
    }
    geometry.style.reach = {std::min(ascent.x, descent.x), std::min(ascent.y, descent.y),
                            std::max(ascent.x, descent.x), std::max(ascent.y, descent.y)};
    return geometry;
}

bool entirelyOutside(const fz_rect &box, const fz_rect &area)
{
    return box.x1 < area.x0 || box.x0 > area.x1 || box.y1 < area.y0 || box.y0 > area.y1;
}

bool entirelyInside(const layout::Box &box, const fz_rect &area)
{
    return box.x0 >= area.x0 && box.x1 <= area.x1 && box.y0 >= area.y0 && box.y1 <= area.y1;
}

// Whether a glyph lies wholly off the page. As in MuPDF's structured-text
// pass, the outline decides; it is looked at only for the few glyphs whose
// box is not plainly on the page.
bool offPage(const fz_text_span &span, const fz_text_item &item, fz_matrix ctm, const layout::Box &box,
             const fz_rect &page, const PageFontBoxes &fontBoxes)
{
    if (entirelyInside(box, page))
        return false;
    if (item.gid < 0)
        return entirelyOutside(fz_make_rect(box.x0, box.y0, box.x1, box.y1), page);
    fz_matrix trm = span.trm;
    trm.e = item.x;
    trm.f = item.y;
    return entirelyOutside(fontBoxes.glyphOutlineBox(span.font, item.gid, fz_concat(trm, ctm)), page);
}

struct CollectorDevice {
    fz_device super;
    Collection *collection;
    fz_rect mediabox;
    // Text filled and then stroked or clipped arrives twice as the same
    // object; kept so that its address cannot be reused meanwhile.
    fz_text *lastText;
};

// The glyph's advance width as fz_advance_glyph gives it, remembered in
// `known` for horizontal glyphs it has room for.
float advanceOf(fz_context *ctx, const fz_text_span &span, int gid, FontTable::Advances *known)
{
    if (known == nullptr || span.wmode != 0 || static_cast<std::size_t>(gid) >= known->size())
        return fz_advance_glyph(ctx, span.font, gid, span.wmode);
    float &width = (*known)[static_cast<std::size_t>(gid)];
    if (std::isnan(width))
        width = fz_advance_glyph(ctx, span.font, gid, span.wmode);
    return width;
}

void collectSpan(fz_context *ctx, CollectorDevice &device, const fz_text_span &span, fz_matrix ctm)
{
    Collection &collection = *device.collection;
    SpanGeometry geometry = spanGeometry(ctx, span, ctm, collection.fontBoxes);
    FontTable::Advances *advances = nullptr;
    guarded(collection, [&] {
        collection.fontBoxes.switchFont(span.font);
        FontTable::Known &font = collection.fonts.known(ctx, span.font);
        geometry.style.font = font.index;
        advances = &font.advances;
    });
    for (int i = 0; i < span.len; ++i) {
        const fz_text_item &item = span.items[i];
        if (item.ucs < 0)  // a further glyph of a character already drawn
            continue;
        const bool hasGlyph = item.gid >= 0;
        const float width = hasGlyph ? advanceOf(ctx, span, item.gid, advances) : 0;
        const Vec2 origin = transformed(item.x, item.y, ctm);
        const Vec2 step{width * geometry.advance.x, width * geometry.advance.y};
        // A vertical glyph's origin is where it ends, a horizontal one's where it starts.
        const Vec2 start = geometry.style.vertical ? Vec2{origin.x - step.x, origin.y - step.y} : origin;
        const Vec2 end = geometry.style.vertical ? origin : Vec2{origin.x + step.x, origin.y + step.y};
        if (offPage(span, item, ctm, characterBox(start, end, geometry.style), device.mediabox,
                    collection.fontBoxes))
            continue;
        guarded(collection, [&] {
            char32_t c = static_cast<char32_t>(item.ucs);
            if (lacksCharacter(c))
                c = collection.fonts.namedCharacter(ctx, span.font, item.gid);
            collection.lines.add(c, hasGlyph, start, end, geometry.style);
        });
    }
}

// Images are not read, only noted: a page of images without text may be a
// scan, while a page without either is blank.
void noteImage(fz_context *, fz_device *dev, fz_image *, fz_matrix, float, fz_color_params)
{
    reinterpret_cast<CollectorDevice *>(dev)->collection->page.showsImages = true;
}

// Scans of one bit per pixel are often drawn as image masks.
void noteImageMask(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, fz_colorspace *, const float *,
                   float alpha, fz_color_params params)
{
    noteImage(ctx, dev, image, ctm, alpha, params);
}

void collectText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm)
{
    auto *device = reinterpret_cast<CollectorDevice *>(dev);
    if (text == device->lastText || device->collection->failure)
        return;
    for (const fz_text_span *span = text->head; span; span = span->next)
        collectSpan(ctx, *device, *span, ctm);
    fz_drop_text(ctx, device->lastText);
    device->lastText = fz_keep_text(ctx, text);
}

void fillText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_colorspace *, const float *,
              float, fz_color_params)
{
    collectText(ctx, dev, text, ctm);
}

void strokeText(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *, fz_matrix ctm,
                fz_colorspace *, const float *, float, fz_color_params)
{
    collectText(ctx, dev, text, ctm);
}

void clipText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_rect)
{
    collectText(ctx, dev, text, ctm);
}

void clipStrokeText(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *, fz_matrix ctm,
                    fz_rect)
{
    collectText(ctx, dev, text, ctm);
}

void dropDevice(fz_context *ctx, fz_device *dev)
{
    fz_drop_text(ctx, reinterpret_cast<CollectorDevice *>(dev)->lastText);
}

// Invisible text (OCR layers) comes through ignore_text and is collected
// like any other.
fz_device *newCollectorDevice(fz_context *ctx, Collection *collection, fz_rect mediabox)
{
    CollectorDevice *device = fz_new_derived_device(ctx, CollectorDevice);
    device->super.drop_device = dropDevice;
    device->super.fill_text = fillText;
    device->super.stroke_text = strokeText;
    device->super.clip_text = clipText;
    device->super.clip_stroke_text = clipStrokeText;
    device->super.ignore_text = collectText;
    device->super.fill_image = noteImage;
    device->super.fill_image_mask = noteImageMask;
    device->collection = collection;
    device->mediabox = mediabox;
    return &device->super;
}

layout::Box toBox(const fz_rect &r)
{
    return {r.x0, r.y0, r.x1, r.y1};
}

} // namespace

std::optional<layout::PageText> collectPageText(fz_context *ctx, fz_document *doc, int pageNumber, std::string *error)
{
    return collectPageText(ctx, doc, pageNumber, nullptr, error);
}

std::optional<layout::PageText> collectPageText(fz_context *ctx, fz_document *doc, int pageNumber,
                                                fz_cookie *cookie, std::string *error)
{
    Collection collection(ctx);
    TextDrawing drawing;
    fz_device *device = nullptr;
    fz_var(device);
    fz_try(ctx) {
        openTextDrawing(ctx, doc, pageNumber - 1, drawing);
        if (drawing.resources)
            collection.fontBoxes.switchFontsOf(drawing.pdf, drawing.resources);
        collection.page.page = toBox(drawing.bounds);
        device = newCollectorDevice(ctx, &collection, drawing.bounds);
        runTextDrawing(ctx, drawing, device, cookie);
        fz_close_device(ctx, device);
    }
    fz_always(ctx) {
        fz_drop_device(ctx, device);
        closeTextDrawing(ctx, drawing);
    }
    fz_catch(ctx) {
        *error = "Cannot read page " + std::to_string(pageNumber) + ": " + fz_caught_message(ctx);
        return std::nullopt;
    }
    if (collection.failure)
        std::rethrow_exception(collection.failure);
    return std::move(collection.page);
}

} // namespace tet
