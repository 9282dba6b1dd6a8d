#include "PageTree.h"

#include <unordered_set>
#include <vector>

namespace tet {
namespace {

// A node's Kids when it is an intermediate node, else null. A node that
// cannot be read counts as no page.
pdf_obj *kidsOf(fz_context *ctx, pdf_obj *node, bool *isPage)
{
    pdf_obj *kids = nullptr;
    pdf_obj *type = nullptr;
    bool dictionary = false;
    fz_var(kids);
    fz_var(type);
    fz_var(dictionary);
    fz_try(ctx) {
        dictionary = pdf_is_dict(ctx, node);
        type = dictionary ? pdf_dict_get(ctx, node, PDF_NAME(Type)) : nullptr;
        kids = dictionary ? pdf_resolve_indirect_chain(ctx, pdf_dict_get(ctx, node, PDF_NAME(Kids))) : nullptr;
        if (kids != nullptr && !pdf_is_array(ctx, kids))
            kids = nullptr;
    }
    fz_catch(ctx) {
        dictionary = false;
        kids = nullptr;
        type = nullptr;
    }
    *isPage = dictionary && kids == nullptr && !pdf_name_eq(ctx, type, PDF_NAME(Pages));
    return kids;
}

pdf_obj *pageTreeRoot(fz_context *ctx, pdf_document *doc)
{
    pdf_obj *root = nullptr;
    fz_var(root);
    fz_try(ctx) root = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
    fz_catch(ctx) root = nullptr;
    return root;
}

} // namespace

// MuPDF calls that may throw stay inside the helpers' fz_try, so nothing
// jumps over the containers here.
int countPageTreeLeaves(fz_context *ctx, pdf_document *doc, int atMost)
{
    std::vector<pdf_obj *> pending{pageTreeRoot(ctx, doc)};
    std::unordered_set<int> expanded;
    int pages = 0;
    while (!pending.empty() && pages < atMost) {
        pdf_obj *node = pending.back();
        pending.pop_back();
        bool isPage = false;
        pdf_obj *kids = kidsOf(ctx, node, &isPage);
        if (isPage)
            ++pages;
        const int object = pdf_to_num(ctx, node);
        if (kids == nullptr || (object > 0 && !expanded.insert(object).second))
            continue;
        for (int i = pdf_array_len(ctx, kids) - 1; i >= 0; --i)
            pending.push_back(pdf_array_get(ctx, kids, i));
    }
    return pages;
}

} // namespace tet
