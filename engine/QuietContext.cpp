#include "QuietContext.h"

namespace tet {
namespace {

void ignoreMessage(void *, const char *) {}

} // namespace

ContextPtr newQuietContext()
{
    ContextPtr ctx(fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT));
    if (ctx) {
        fz_set_error_callback(ctx.get(), ignoreMessage, nullptr);
        fz_set_warning_callback(ctx.get(), ignoreMessage, nullptr);
    }
    return ctx;
}

} // namespace tet
