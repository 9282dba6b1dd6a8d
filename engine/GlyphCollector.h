#pragma once

#include "layout/PageText.h"

#include <mupdf/fitz.h>

#include <optional>
#include <string>

namespace tet {

// The positioned characters of one page (pageNumber counted from 1), with
// the same contract as readPageText but cheaper: a device of our own takes
// the text as MuPDF interprets the page and places each glyph by its
// advance width and the font's ascender and descender, without the
// structured-text pass. Characters entirely outside the mediabox are
// dropped; invisible text is kept.
std::optional<layout::PageText> collectPageText(fz_context *ctx, fz_document *doc, int pageNumber,
                                                std::string *error);
// The same, with a cookie through which the interpretation can be stopped.
std::optional<layout::PageText> collectPageText(fz_context *ctx, fz_document *doc, int pageNumber,
                                                fz_cookie *cookie, std::string *error);

} // namespace tet
