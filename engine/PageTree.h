#pragma once

#include <mupdf/pdf.h>

namespace tet {

// The page objects reachable through the document's page tree, counted up
// to atMost. Every intermediate node is expanded once, so a tree that refers
// back to itself or fans out to shared nodes costs at most one visit per
// object; kids that are not dictionaries are no pages. Throws (MuPDF's
// fz_throw) only when the catalog cannot be read.
int countPageTreeLeaves(fz_context *ctx, pdf_document *doc, int atMost);

} // namespace tet
