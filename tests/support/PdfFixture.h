#pragma once

#include <string>
#include <vector>

// Writes small PDFs with known text for tests, with MuPDF's PDF writer, so
// no binary fixtures are kept in the repository.
namespace fixture {

enum class Encryption { None, Aes256, Rc4_128 };

struct PdfSpec {
    // pages[i] holds the paragraphs of page i+1, drawn top to bottom in
    // Helvetica 11 pt; a long paragraph wraps onto several lines. An empty
    // vector makes an empty page. Characters outside Latin-1 are not drawn.
    std::vector<std::vector<std::string>> pages;
    Encryption encryption = Encryption::None;
    std::string userPassword;   // needed to open the file when encrypted
    std::string ownerPassword;  // defaults to userPassword + "-owner"
    // Annotations of page 1: a link to page 2, and a free-text note that
    // shows this text unless it is empty.
    bool linkOnFirstPage = false;
    std::string noteOnFirstPage;
};

// Writes the PDF; false when it could not be written.
bool writePdf(const std::string &path, const PdfSpec &drawing);

// A scanned document: each page of `shown` drawn into a grey image, and a
// PDF whose pages hold those images alone, of the same size.
struct ScanSpec {
    PdfSpec shown;
    int dpi = 300;
    int quarterTurns = 0;  // the images turned clockwise, as pages fed sideways
    // Text laid over the image of page i+1 (as PdfSpec::pages), or none.
    std::vector<std::vector<std::string>> overlay;
    // false: the overlay is invisible, as an earlier recognition leaves it;
    // true: it is drawn, a page of both text and image.
    bool overlayVisible = false;
};

bool writeScannedPdf(const std::string &path, const ScanSpec &scan);

// A PDF of pageCount pages whose page n holds the one paragraph "Page n".
bool writeNumberedPdf(const std::string &path, int pageCount);

// A one-page PDF with one line of the named glyphs of a built-in font
// (fz_new_base14_font: "Symbol", "Times-Roman", ...), drawn through a font
// that gives them no Unicode value: the glyph names are all that tell the
// characters. An unknown name draws the font's .notdef glyph.
bool writeGlyphNamePdf(const std::string &path, const std::string &fontName,
                       const std::vector<std::string> &glyphNames);

// Writes bytes verbatim (damaged files, non-PDF files, empty files).
bool writeBytes(const std::string &path, const std::string &bytes);

// The whole content of a file ("" when unreadable).
std::string readBytes(const std::string &path);

} // namespace fixture
