#include "TextDrawing.h"

namespace tet {
namespace {

bool drawsOnlyItsContents(fz_context *ctx, pdf_obj *pageObject)
{
    pdf_obj *annotations = pdf_dict_get(ctx, pageObject, PDF_NAME(Annots));
    for (int i = 0, n = pdf_array_len(ctx, annotations); i < n; ++i) {
        pdf_obj *subtype = pdf_dict_get(ctx, pdf_array_get(ctx, annotations, i), PDF_NAME(Subtype));
        if (!pdf_name_eq(ctx, subtype, PDF_NAME(Link)))
            return false;
    }
    return true;
}

// Paths and shadings hold no text, and the collector draws neither: the
// interpreter still reads their operators but builds, bounds and paints
// nothing for them (with the operator's handler gone it only drops the
// operands). Forms and patterns run through the same processor.
void skipPathsAndShadings(pdf_processor *processor)
{
    processor->op_m = nullptr;
    processor->op_l = nullptr;
    processor->op_c = nullptr;
    processor->op_v = nullptr;
    processor->op_y = nullptr;
    processor->op_h = nullptr;
    processor->op_re = nullptr;
    processor->op_S = nullptr;
    processor->op_s = nullptr;
    processor->op_F = nullptr;
    processor->op_f = nullptr;
    processor->op_fstar = nullptr;
    processor->op_B = nullptr;
    processor->op_Bstar = nullptr;
    processor->op_b = nullptr;
    processor->op_bstar = nullptr;
    processor->op_n = nullptr;
    processor->op_W = nullptr;
    processor->op_Wstar = nullptr;
    processor->op_sh = nullptr;
}

// The content stream through MuPDF's interpreter, as a loaded page runs it.
// The page's default colour spaces and transparency group only change
// colours, which text does not keep.
void runContents(fz_context *ctx, const TextDrawing &drawing, fz_device *device, fz_cookie *cookie)
{
    pdf_processor *processor = nullptr;
    fz_var(processor);
    fz_try(ctx) {
        processor = pdf_new_run_processor(ctx, device, drawing.ctm, "View", nullptr, nullptr, cookie);
        skipPathsAndShadings(processor);
        pdf_process_contents(ctx, processor, drawing.pdf, drawing.resources,
                             pdf_dict_get(ctx, drawing.pageObject, PDF_NAME(Contents)), cookie);
        pdf_close_processor(ctx, processor);
    }
    fz_always(ctx) pdf_drop_processor(ctx, processor);
    fz_catch(ctx) {
        if (fz_caught(ctx) != FZ_ERROR_ABORT)
            fz_rethrow(ctx);
    }
}

} // namespace

void openTextDrawing(fz_context *ctx, fz_document *doc, int index, TextDrawing &drawing)
{
    drawing.pdf = pdf_document_from_fz_document(ctx, doc);
    pdf_obj *pageObject = drawing.pdf != nullptr ? pdf_lookup_page_obj(ctx, drawing.pdf, index) : nullptr;
    if (pageObject != nullptr)
        drawing.resources = pdf_dict_get_inheritable(ctx, pageObject, PDF_NAME(Resources));
    if (pageObject != nullptr && drawsOnlyItsContents(ctx, pageObject)) {
        drawing.pageObject = pdf_keep_obj(ctx, pageObject);
        fz_rect mediabox;
        pdf_page_obj_transform(ctx, pageObject, &mediabox, &drawing.ctm);
        drawing.bounds = fz_transform_rect(mediabox, drawing.ctm);
        return;
    }
    drawing.page = fz_load_page(ctx, doc, index);
    drawing.bounds = fz_bound_page(ctx, drawing.page);
}

void runTextDrawing(fz_context *ctx, TextDrawing &drawing, fz_device *device, fz_cookie *cookie)
{
    if (drawing.page != nullptr) {
        fz_run_page(ctx, drawing.page, device, fz_identity, cookie);
        return;
    }
    runContents(ctx, drawing, device, cookie);
}

void closeTextDrawing(fz_context *ctx, TextDrawing &drawing)
{
    fz_drop_page(ctx, drawing.page);
    pdf_drop_obj(ctx, drawing.pageObject);
    drawing = TextDrawing{};
}

} // namespace tet
