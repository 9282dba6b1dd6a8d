/*
 * Converts one page's MuPDF structured text into layout::PageText. readPageText builds the
 * structured-text page, then convert walks its blocks, lines and characters into boxes, directions
 * and glyphs, with font indexes from a FontTable over the page's font list. The MuPDF page is
 * dropped whether conversion returns or throws.
 */
#include "PageReader.h"

#include "FontTable.h"

#include <algorithm>

namespace tet {
namespace {

layout::Box toBox(const fz_rect &r)
{
    return {r.x0, r.y0, r.x1, r.y1};
}

layout::Box quadBox(const fz_quad &q)
{
    // A character quad may be rotated or skewed, so the box takes the extremes of all four
    // corners; corners with x 10, 12, 14 and 16 give x0 10 and x1 16.
    return {std::min({q.ul.x, q.ll.x, q.ur.x, q.lr.x}), std::min({q.ul.y, q.ll.y, q.ur.y, q.lr.y}),
            std::max({q.ul.x, q.ll.x, q.ur.x, q.lr.x}), std::max({q.ul.y, q.ll.y, q.ur.y, q.lr.y})};
}

layout::PageText convert(fz_context *ctx, const fz_stext_page *stext)
{
    layout::PageText page;
    page.page = toBox(stext->mediabox);
    FontTable fonts(page.fonts);
    for (const fz_stext_block *block = stext->first_block; block; block = block->next) {
        // Image and other non-text blocks carry no characters and are skipped.
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (const fz_stext_line *line = block->u.t.first_line; line; line = line->next) {
            layout::TextLine out;
            out.box = toBox(line->bbox);
            out.dirX = line->dir.x;
            out.dirY = line->dir.y;
            out.vertical = line->wmode != 0;
            std::size_t count = 0;
            // Counted first so that the glyph vector is reserved once per line.
            for (const fz_stext_char *ch = line->first_char; ch; ch = ch->next)
                ++count;
            out.glyphs.reserve(count);
            for (const fz_stext_char *ch = line->first_char; ch; ch = ch->next)
                out.glyphs.push_back({static_cast<char32_t>(ch->c), quadBox(ch->quad), ch->size,
                                      fonts.indexOf(ctx, ch->font), ch->origin.x, ch->origin.y});
            if (!out.glyphs.empty())
                page.lines.push_back(std::move(out));
        }
    }
    return page;
}

} // namespace

std::optional<layout::PageText> readPageText(fz_context *ctx, fz_document *doc, int pageNumber, std::string *error)
{
    fz_stext_options options{};
    // Blanks come only from space characters; the layout finds the others
    // from the gaps between glyphs, which it sees across the library's lines.
    options.flags = FZ_STEXT_MEDIABOX_CLIP | FZ_STEXT_INHIBIT_SPACES;
    fz_stext_page *stext = nullptr;
    fz_var(stext);
    // MuPDF numbers pages from 0 and the caller from 1.
    fz_try(ctx) stext = fz_new_stext_page_from_page_number(ctx, doc, pageNumber - 1, &options);
    fz_catch(ctx) {
        *error = "Cannot read page " + std::to_string(pageNumber) + ": " + fz_caught_message(ctx);
        return std::nullopt;
    }
    std::optional<layout::PageText> page;
    // convert can throw a C++ exception, for instance on allocation, so the structured-text page
    // is dropped before rethrowing.
    try {
        page = convert(ctx, stext);
    } catch (...) {
        fz_drop_stext_page(ctx, stext);
        throw;
    }
    fz_drop_stext_page(ctx, stext);
    return page;
}

} // namespace tet
