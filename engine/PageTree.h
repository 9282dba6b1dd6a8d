#pragma once

#include <mupdf/pdf.h>

namespace tet {

// The page objects reachable through the document's page tree, counted up
// to atMost. Every intermediate node is expanded once, so a tree that refers
// back to itself or fans out to shared nodes costs at most one visit per
// object; kids that are not dictionaries, or cannot be read, are no pages.
// A node whose /Count equals the length of its Kids, none of them a node
// already expanded, counts each kid as one page without loading it: with
// honest counts below, that is exact, and otherwise it still counts no more
// entries than the file holds.
int countPageTreeLeaves(fz_context *ctx, pdf_document *doc, int atMost);

} // namespace tet
