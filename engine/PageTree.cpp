#include "PageTree.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace tet {
namespace {

struct Node {
    pdf_obj *kids = nullptr;  // resolved; null for a leaf
    int count = 0;            // the node's own /Count
    bool isPage = false;
};

// What a page-tree node is; a node that cannot be read is no page.
Node readNode(fz_context *ctx, pdf_obj *node)
{
    pdf_obj *kids = nullptr;
    pdf_obj *type = nullptr;
    int count = 0;
    bool dictionary = false;
    fz_var(kids);
    fz_var(type);
    fz_var(count);
    fz_var(dictionary);
    fz_try(ctx) {
        dictionary = pdf_is_dict(ctx, node);
        if (dictionary) {
            type = pdf_dict_get(ctx, node, PDF_NAME(Type));
            kids = pdf_resolve_indirect_chain(ctx, pdf_dict_get(ctx, node, PDF_NAME(Kids)));
            if (!pdf_is_array(ctx, kids))
                kids = nullptr;
            count = pdf_dict_get_int(ctx, node, PDF_NAME(Count));
        }
    }
    fz_catch(ctx) {
        dictionary = false;
        kids = nullptr;
    }
    return {kids, count, dictionary && kids == nullptr && !pdf_name_eq(ctx, type, PDF_NAME(Pages))};
}

// Whether a kid is a node already expanded, such as the node itself: then
// the kids are no plain pages, whatever the counts say.
bool refersToExpanded(fz_context *ctx, pdf_obj *kids, const std::unordered_set<int> &expanded)
{
    for (int i = 0, n = pdf_array_len(ctx, kids); i < n; ++i) {
        if (expanded.count(pdf_to_num(ctx, pdf_array_get(ctx, kids, i))) != 0)
            return true;
    }
    return false;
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
        const Node read = readNode(ctx, node);
        if (read.isPage)
            ++pages;
        const int object = pdf_to_num(ctx, node);
        if (read.kids == nullptr || (object > 0 && !expanded.insert(object).second))
            continue;
        const int kids = pdf_array_len(ctx, read.kids);
        if (kids == read.count && !refersToExpanded(ctx, read.kids, expanded)) {
            pages += std::min(kids, atMost - pages);
            continue;
        }
        for (int i = kids - 1; i >= 0; --i)
            pending.push_back(pdf_array_get(ctx, read.kids, i));
    }
    return pages;
}

} // namespace tet
