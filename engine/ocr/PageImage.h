#pragma once

#include "GreyImage.h"

#include <mupdf/fitz.h>

#include <optional>
#include <string>

namespace tet {

// Page pageNumber (from 1) drawn in grey at 200 dpi, or coarser for a page
// so large that it would pass the pixel cap. nullopt with *error set when
// the page cannot be drawn.
std::optional<GreyImage> renderPageGrey(fz_context *ctx, fz_document *doc, int pageNumber, std::string *error);

} // namespace tet
