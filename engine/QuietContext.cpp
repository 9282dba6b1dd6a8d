/*
 * Makes MuPDF contexts whose error and warning callbacks discard every message; a context that
 * cannot be made comes back null.
 */
#include "QuietContext.h"

namespace tet {
namespace {

void ignoreMessage(void *, const char *) {}

} // namespace

ContextPtr newQuietContext(const fz_alloc_context *allocator)
{
    ContextPtr ctx(fz_new_context(allocator, nullptr, FZ_STORE_DEFAULT));
    if (ctx) {
        fz_set_error_callback(ctx.get(), ignoreMessage, nullptr);
        fz_set_warning_callback(ctx.get(), ignoreMessage, nullptr);
    }
    return ctx;
}

} // namespace tet
