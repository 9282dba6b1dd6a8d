#pragma once

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

namespace tet {

// A page opened to draw its text. Loading a page as MuPDF does resolves the
// destination of every link on it, up to a sixth of the work on a manual
// full of cross references, and links draw nothing; so a page whose
// annotations are all links (or that has none) is drawn from its content
// stream alone, and only a page with other annotations is loaded whole.
// Either way the device receives the same text.
struct TextDrawing {
    pdf_document *pdf = nullptr;
    pdf_obj *pageObject = nullptr;  // drawn directly when `page` is null
    pdf_obj *resources = nullptr;   // the page's, inherited ones too; null outside PDF
    fz_page *page = nullptr;        // loaded when annotations draw too
    fz_rect bounds{};               // the page's box in device space
    fz_matrix ctm = fz_identity;    // page space to device space, when drawn directly
};

// Opens page `index` (from 0); throws MuPDF errors. Every opened drawing is
// closed with closeTextDrawing, also after an error.
void openTextDrawing(fz_context *ctx, fz_document *doc, int index, TextDrawing &drawing);
// Runs the page on the device as fz_run_page does; an abort through the
// cookie ends the run early without an error.
void runTextDrawing(fz_context *ctx, TextDrawing &drawing, fz_device *device, fz_cookie *cookie);
void closeTextDrawing(fz_context *ctx, TextDrawing &drawing);

} // namespace tet
