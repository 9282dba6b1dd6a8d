/*
 * Writes test PDFs with MuPDF. writePdf lays out PdfSpec paragraphs as content streams over one
 * shared Helvetica font object, adds the page-1 annotations and saves with optional encryption.
 * writeScannedPdf first writes the shown document to a side file, then renders each of its pages
 * to a grey pixmap, places each image on a new page of the same size with optional overlay text,
 * and deletes the side file. writeGlyphNamePdf draws glyphs by name through a CID font stripped of
 * ToUnicode. Each writer makes its own quiet context and document and drops the document before
 * the context.
 */
#include "PdfFixture.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace fixture {
namespace {

constexpr float kPageWidth = 612;
constexpr float kPageHeight = 792;
constexpr float kMargin = 72;
constexpr float kFontSize = 11;
constexpr float kLeading = 14;
constexpr float kParagraphGap = 10;
constexpr std::size_t kWrapColumn = 80;

// Words of a paragraph packed into lines of at most kWrapColumn characters.
std::vector<std::string> wrapParagraph(const std::string &paragraph)
{
    std::vector<std::string> lines;
    std::istringstream words(paragraph);
    std::string word, line;
    // Words split on whitespace, so runs of spaces and newlines collapse, and a blank paragraph
    // yields no lines.
    while (words >> word) {
        // A line breaks only when it already holds a word. A word longer than 80 characters
        // therefore stands alone on a line rather than being split; a 75-character line plus " "
        // plus a 5-letter word makes 81, so the word starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > kWrapColumn) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// A PDF string literal in WinAnsi (Latin-1) bytes, from UTF-8 text.
std::string pdfStringLiteral(const std::string &utf8)
{
    std::string out = "(";
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        unsigned code = c;
        std::size_t len = 1;
        // Two-byte sequences decode to their code point; for example, C3 A9 gives (0x03 << 6) |
        // 0x29 = 0xE9, which is é in Latin-1. Three- and four-byte sequences are skipped whole and
        // written as '?'.
        if (c >= 0xC0 && c < 0xE0 && i + 1 < utf8.size()) {
            code = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            len = 2;
        } else if (c >= 0xE0) {
            code = '?';
            len = c >= 0xF0 ? 4 : 3;
        }
        i += len;
        if (code > 0xFF)
            code = '?';
        // Parentheses and backslash delimit and escape PDF literal strings, so "a(b" becomes
        // "(a\(b)".
        if (code == '(' || code == ')' || code == '\\')
            out += '\\';
        out += static_cast<char>(code);
    }
    return out + ")";
}

std::string pageContent(const std::vector<std::string> &paragraphs)
{
    std::string content;
    // y starts at 792 - 72 = 720 and drops 14 per line and a further 10 per paragraph, so two
    // one-line paragraphs sit at 720 and 696.
    float y = kPageHeight - kMargin;
    for (const std::string &paragraph : paragraphs) {
        for (const std::string &line : wrapParagraph(paragraph)) {
            char position[64];
            std::snprintf(position, sizeof position, "%.1f %.1f", kMargin, y);
            content += "BT /F1 " + std::to_string(static_cast<int>(kFontSize)) + " Tf " + position + " Td "
                       + pdfStringLiteral(line) + " Tj ET\n";
            y -= kLeading;
        }
        y -= kParagraphGap;
    }
    return content;
}

int encryptionMethod(Encryption encryption)
{
    switch (encryption) {
    case Encryption::Aes256: return PDF_ENCRYPT_AES_256;
    case Encryption::Rc4_128: return PDF_ENCRYPT_RC4_128;
    case Encryption::None: break;
    }
    // Encryption::None, and any value outside the switch, means no encryption.
    return PDF_ENCRYPT_NONE;
}

void copyPassword(char (&target)[128], const std::string &password)
{
    // snprintf cuts the password to 127 bytes and always ends it with a terminator.
    std::snprintf(target, sizeof target, "%s", password.c_str());
}

// MuPDF reports errors by longjmp, which would skip C++ destructors: every
// fz_try below holds only C objects and turns an error into a false result.
bool addPage(fz_context *ctx, pdf_document *doc, pdf_obj *fontRef, const std::string &content, pdf_obj *image = nullptr,
             fz_rect box = fz_make_rect(0, 0, kPageWidth, kPageHeight))
{
    pdf_obj *resources = nullptr, *page = nullptr;
    fz_buffer *contents = nullptr;
    bool ok = true;
    // fz_var keeps these locals valid after the longjmp into fz_always or fz_catch, so each
    // reference made so far is released.
    fz_var(resources);
    fz_var(page);
    fz_var(contents);
    fz_try(ctx) {
        resources = pdf_new_dict(ctx, doc, 1);
        pdf_obj *fonts = pdf_dict_put_dict(ctx, resources, PDF_NAME(Font), 1);
        pdf_dict_puts(ctx, fonts, "F1", fontRef);
        if (image)
            pdf_dict_puts(ctx, pdf_dict_put_dict(ctx, resources, PDF_NAME(XObject), 1), "Scan", image);
        // The content is copied into the buffer, so the std::string need not outlive the call.
        contents = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char *>(content.data()),
                                                  content.size());
        page = pdf_add_page(ctx, doc, box, 0, resources, contents);
        // Index -1 appends, so pages land in the order addPage is called.
        pdf_insert_page(ctx, doc, -1, page);
    }
    fz_always(ctx) {
        pdf_drop_obj(ctx, page);
        fz_drop_buffer(ctx, contents);
        pdf_drop_obj(ctx, resources);
    }
    fz_catch(ctx) ok = false;
    return ok;
}

pdf_obj *addHelvetica(fz_context *ctx, pdf_document *doc)
{
    fz_font *font = nullptr;
    pdf_obj *fontRef = nullptr;
    fz_var(font);
    fz_var(fontRef);
    fz_try(ctx) {
        font = fz_new_base14_font(ctx, "Helvetica");
        // The Latin encoding matches the Latin-1 bytes that pdfStringLiteral writes. The caller
        // owns the returned reference, and it is null when either step fails.
        fontRef = pdf_add_simple_font(ctx, doc, font, PDF_SIMPLE_ENCODING_LATIN);
    }
    fz_always(ctx) fz_drop_font(ctx, font);
    fz_catch(ctx) fontRef = nullptr;
    return fontRef;
}

bool save(fz_context *ctx, pdf_document *doc, const std::string &path, const pdf_write_options &options)
{
    bool ok = true;
    fz_try(ctx) pdf_save_document(ctx, doc, path.c_str(), &options);
    fz_catch(ctx) ok = false;
    return ok;
}

pdf_write_options writeOptions(const PdfSpec &pdf)
{
    pdf_write_options options = pdf_default_write_options;
    options.do_encrypt = encryptionMethod(pdf.encryption);
    if (pdf.encryption != Encryption::None) {
        // -1 sets every permission bit.
        options.permissions = -1;
        copyPassword(options.upwd_utf8, pdf.userPassword);
        // With no owner password given, "secret" yields the owner password "secret-owner".
        copyPassword(options.opwd_utf8, pdf.ownerPassword.empty() ? pdf.userPassword + "-owner" : pdf.ownerPassword);
    }
    return options;
}

bool annotateFirstPage(fz_context *ctx, pdf_document *doc, const PdfSpec &pdf)
{
    // Returns at once when there is nothing to add, so a spec with no pages and no annotations
    // still saves.
    if (!pdf.linkOnFirstPage && pdf.noteOnFirstPage.empty())
        return true;
    pdf_page *page = nullptr;
    bool ok = true;
    fz_var(page);
    fz_var(ok);
    fz_try(ctx) {
        page = pdf_load_page(ctx, doc, 0);
        if (pdf.linkOnFirstPage)
            fz_drop_link(ctx, fz_create_link(ctx, &page->super, fz_make_rect(72, 60, 200, 80), "#page=2"));
        if (!pdf.noteOnFirstPage.empty()) {
            pdf_annot *annot = pdf_create_annot(ctx, page, PDF_ANNOT_FREE_TEXT);
            pdf_set_annot_rect(ctx, annot, fz_make_rect(72, 600, 400, 640));
            pdf_set_annot_contents(ctx, annot, pdf.noteOnFirstPage.c_str());
            pdf_update_annot(ctx, annot);
            pdf_drop_annot(ctx, annot);
        }
    }
    fz_always(ctx) fz_drop_page(ctx, &page->super);
    fz_catch(ctx) ok = false;
    return ok;
}

bool buildAndSave(fz_context *ctx, pdf_document *doc, const std::string &path, const PdfSpec &pdf)
{
    pdf_obj *fontRef = addHelvetica(ctx, doc);
    bool ok = fontRef != nullptr;
    for (std::size_t i = 0; ok && i < pdf.pages.size(); ++i)
        ok = addPage(ctx, doc, fontRef, pageContent(pdf.pages[i]));
    pdf_drop_obj(ctx, fontRef);
    // Annotations need page 0 to exist, so they come after every page is added and before the
    // save.
    return ok && annotateFirstPage(ctx, doc, pdf) && save(ctx, doc, path, writeOptions(pdf));
}

// Page `index` of a document drawn in grey at dpi, turned clockwise.
fz_pixmap *renderPage(fz_context *ctx, fz_document *doc, int index, const ScanSpec &scan)
{
    // The scale is dpi / 72; at 300 dpi a 612 × 792 pt page becomes about 2550 × 3300 pixels, with
    // the sides swapped after an odd number of quarter turns.
    const float scale = static_cast<float>(scan.dpi) / 72;
    const fz_matrix ctm = fz_concat(fz_scale(scale, scale), fz_rotate(90.0f * static_cast<float>(scan.quarterTurns)));
    return fz_new_pixmap_from_page_number(ctx, doc, index, ctm, fz_device_gray(ctx), 0);
}

// A page holding the scanned image over its whole area, with the overlay
// text (render mode 3: invisible) when there is one.
bool addScannedPage(fz_context *ctx, pdf_document *out, pdf_obj *fontRef, fz_pixmap *pixmap, const ScanSpec &scan,
                    std::size_t index)
{
    // Pixels are turned back into points, so 2550 pixels at 300 dpi give 612 pt, and the new page
    // matches the rendered, possibly turned, page.
    const float width = static_cast<float>(fz_pixmap_width(ctx, pixmap)) * 72 / static_cast<float>(scan.dpi);
    const float height = static_cast<float>(fz_pixmap_height(ctx, pixmap)) * 72 / static_cast<float>(scan.dpi);
    char placement[96];
    // The cm operator stretches the unit-square image to fill the page; /Scan is the XObject name
    // that addPage puts into the resources.
    std::snprintf(placement, sizeof placement, "q %.2f 0 0 %.2f 0 0 cm /Scan Do Q\n", width, height);
    std::string content = placement;
    if (index < scan.overlay.size()) {
        std::string text = pageContent(scan.overlay[index]);
        if (!scan.overlayVisible) {
            // Moving past the 8-character replacement keeps the inserted "BT " from being matched
            // again.
            for (std::size_t at = 0; (at = text.find("BT ", at)) != std::string::npos; at += 8)
                text.replace(at, 3, "BT 3 Tr ");
        }
        content += text;
    }
    fz_image *image = nullptr;
    pdf_obj *imageRef = nullptr;
    bool ok = true;
    fz_var(image);
    fz_var(imageRef);
    fz_try(ctx) {
        image = fz_new_image_from_pixmap(ctx, pixmap, nullptr);
        imageRef = pdf_add_image(ctx, out, image);
    }
    fz_always(ctx) fz_drop_image(ctx, image);
    fz_catch(ctx) ok = false;
    // The page is added only when the image was, and the image reference is released in either
    // case.
    ok = ok && addPage(ctx, out, fontRef, content, imageRef, fz_make_rect(0, 0, width, height));
    pdf_drop_obj(ctx, imageRef);
    return ok;
}

bool buildScan(fz_context *ctx, fz_document *shown, pdf_document *out, const std::string &path, const ScanSpec &scan)
{
    pdf_obj *fontRef = addHelvetica(ctx, out);
    bool ok = fontRef != nullptr;
    // Index i also selects overlay[i], so an overlay shorter than the page list leaves the later
    // pages without text; a page that fails to render ends the loop.
    for (std::size_t i = 0; ok && i < scan.shown.pages.size(); ++i) {
        fz_pixmap *pixmap = nullptr;
        fz_var(pixmap);
        fz_try(ctx) pixmap = renderPage(ctx, shown, static_cast<int>(i), scan);
        fz_catch(ctx) pixmap = nullptr;
        ok = pixmap && addScannedPage(ctx, out, fontRef, pixmap, scan, i);
        fz_drop_pixmap(ctx, pixmap);
    }
    pdf_drop_obj(ctx, fontRef);
    return ok && save(ctx, out, path, pdf_default_write_options);
}

// Glyph ids as four hex digits each, the codes of an Identity-H font.
std::string glyphCodes(fz_context *ctx, fz_font *font, const std::vector<std::string> &glyphNames)
{
    std::string codes;
    for (const std::string &name : glyphNames) {
        char code[8];
        const int gid = fz_encode_character_by_glyph_name(ctx, font, name.c_str());
        // Identity-H takes two bytes per glyph, so glyph id 36 is written as "0024".
        std::snprintf(code, sizeof code, "%04X", gid & 0xFFFF);
        codes += code;
    }
    return codes;
}

bool buildGlyphNamePage(fz_context *ctx, pdf_document *doc, const std::string &fontName,
                        const std::vector<std::string> &glyphNames)
{
    fz_font *font = nullptr;
    pdf_obj *fontRef = nullptr;
    bool ok = true;
    fz_var(font);
    fz_var(fontRef);
    fz_try(ctx) {
        font = fz_new_base14_font(ctx, fontName.c_str());
        fontRef = pdf_add_cid_font(ctx, doc, font);
        // Without ToUnicode, the glyph names are the only way to recover the characters.
        pdf_dict_del(ctx, fontRef, PDF_NAME(ToUnicode));
    }
    fz_catch(ctx) ok = false;
    if (ok) {
        const std::string codes = glyphCodes(ctx, font, glyphNames);
        ok = addPage(ctx, doc, fontRef, "BT /F1 24 Tf 72 700 Td <" + codes + "> Tj ET\n");
    }
    pdf_drop_obj(ctx, fontRef);
    fz_drop_font(ctx, font);
    return ok;
}

// A MuPDF context that keeps its warnings and errors to itself.
fz_context *newQuietContext()
{
    fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (ctx) {
        // Captureless lambdas convert to the C callback type; both discard the message.
        fz_set_warning_callback(ctx, [](void *, const char *) {}, nullptr);
        fz_set_error_callback(ctx, [](void *, const char *) {}, nullptr);
    }
    return ctx;
}

// Runs build on a new, empty PDF document; false when either fails.
bool writeNewPdf(const std::function<bool(fz_context *, pdf_document *)> &build)
{
    fz_context *ctx = newQuietContext();
    if (!ctx)
        return false;
    pdf_document *doc = nullptr;
    fz_var(doc);
    fz_try(ctx) doc = pdf_create_document(ctx);
    fz_catch(ctx) doc = nullptr;
    // build runs only when the document was created; the document is then dropped before the
    // context it was made in.
    const bool ok = doc && build(ctx, doc);
    pdf_drop_document(ctx, doc);
    fz_drop_context(ctx);
    return ok;
}

} // namespace

bool writeGlyphNamePdf(const std::string &path, const std::string &fontName,
                       const std::vector<std::string> &glyphNames)
{
    return writeNewPdf([&](fz_context *ctx, pdf_document *doc) {
        return buildGlyphNamePage(ctx, doc, fontName, glyphNames) && save(ctx, doc, path, pdf_default_write_options);
    });
}

bool writeScannedPdf(const std::string &path, const ScanSpec &scan)
{
    // The shown document goes to a side file beside the output because it is rendered by reopening
    // it from disk. Once written, the side file is removed whatever the outcome.
    const std::string textPath = path + ".shown.pdf";
    if (!writePdf(textPath, scan.shown))
        return false;
    fz_context *ctx = newQuietContext();
    bool opened = ctx != nullptr;
    bool ok = false;
    if (opened) {
        // The document handlers let fz_open_document recognise the PDF side file.
        fz_register_document_handlers(ctx);
        fz_document *shown = nullptr;
        pdf_document *out = nullptr;
        fz_var(shown);
        fz_var(out);
        fz_try(ctx) {
            shown = fz_open_document(ctx, textPath.c_str());
            out = pdf_create_document(ctx);
        }
        fz_catch(ctx) opened = false;
        ok = opened && buildScan(ctx, shown, out, path, scan);
        pdf_drop_document(ctx, out);
        fz_drop_document(ctx, shown);
        fz_drop_context(ctx);
    }
    std::remove(textPath.c_str());
    return ok;
}

bool writePdf(const std::string &path, const PdfSpec &pdf)
{
    return writeNewPdf([&](fz_context *ctx, pdf_document *doc) { return buildAndSave(ctx, doc, path, pdf); });
}

bool writeNumberedPdf(const std::string &path, int pageCount)
{
    PdfSpec pdf;
    // A pageCount of zero or less gives a spec with no pages.
    for (int page = 1; page <= pageCount; ++page)
        pdf.pages.push_back({"Page " + std::to_string(page)});
    return writePdf(path, pdf);
}

bool writeBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The stream state reports a failure either to open the file or to write to it.
    return static_cast<bool>(out);
}

std::string readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    // A file that cannot be opened gives nothing to copy, so the result is empty.
    all << in.rdbuf();
    return all.str();
}

} // namespace fixture
