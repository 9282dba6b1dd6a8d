#pragma once

#include <mupdf/fitz.h>

#include <memory>

namespace tet {

struct ContextDeleter {
    void operator()(fz_context *ctx) const { fz_drop_context(ctx); }
};
using ContextPtr = std::unique_ptr<fz_context, ContextDeleter>;

// A MuPDF context of its own (no shared store, so one per thread) whose
// warnings and errors are not printed: callers report failures themselves.
// Null when no context can be made. allocator (null: the C library's) must
// outlive the context.
ContextPtr newQuietContext(const fz_alloc_context *allocator = nullptr);

} // namespace tet
