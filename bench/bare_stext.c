/* The yardstick for extraction speed: MuPDF's structured-text pass over every
 * page of each PDF given, with nothing done to the result. */
#include <mupdf/fitz.h>

#include <stdio.h>

/* Discards MuPDF warnings and errors, so nothing but the timing run prints. */
static void quiet(void *user, const char *message)
{
    (void)user;
    (void)message;
}

/* Opens one document, builds each page's structured text and drops it at once, and returns 1 when
   anything threw, else 0; fz_var keeps doc and page usable in fz_always after a throw. */
static int pass(fz_context *ctx, const char *path)
{
    fz_document *doc = NULL;
    fz_stext_page *page = NULL;
    int failed = 0;
    fz_var(doc);
    fz_var(page);
    fz_try(ctx) {
        doc = fz_open_document(ctx, path);
        int count = fz_count_pages(ctx, doc);
        for (int i = 0; i < count; ++i) {
            page = fz_new_stext_page_from_page_number(ctx, doc, i, NULL);
            fz_drop_stext_page(ctx, page);
            /* Reset so that fz_always does not drop the same page a second time. */
            page = NULL;
        }
    }
    fz_always(ctx) {
        fz_drop_stext_page(ctx, page);
        fz_drop_document(ctx, doc);
    }
    fz_catch(ctx) failed = 1;
    return failed;
}

int main(int argc, char **argv)
{
    fz_context *ctx = fz_new_context(NULL, NULL, FZ_STORE_DEFAULT);
    if (!ctx)
        return 1;
    fz_set_warning_callback(ctx, quiet, NULL);
    fz_set_error_callback(ctx, quiet, NULL);
    fz_register_document_handlers(ctx);
    int failed = 0;
    for (int i = 1; i < argc; ++i)
        failed |= pass(ctx, argv[i]);
    fz_drop_context(ctx);
    return failed;
}
