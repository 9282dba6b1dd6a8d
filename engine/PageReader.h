#pragma once

#include "layout/PageText.h"

#include <mupdf/fitz.h>

#include <optional>
#include <string>

namespace tet {

// The positioned characters of one page (pageNumber counted from 1), read
// with MuPDF's structured-text device. Ligatures come out expanded.
// nullopt with *error set when the page cannot be loaded or interpreted.
std::optional<layout::PageText> readPageText(fz_context *ctx, fz_document *doc, int pageNumber,
                                             std::string *error);

} // namespace tet
