#pragma once

#include "Cancellation.h"
#include "GreyImage.h"
#include "PageLimits.h"
#include "OcrOptions.h"
#include "layout/PageText.h"

#include <mupdf/fitz.h>

#include <memory>
#include <optional>
#include <string>

namespace tet {

class TextRecogniser;

// A page's text as its open asks for it: read from the text layer, or
// recognised in the page image when the OCR options call for it. One per
// thread that reads pages; its recognition models load on first use.
class PageTextSource {
public:
    PageTextSource(OcrOptions options, Cancellation cancellation, PageLimits &limits);
    ~PageTextSource();
    PageTextSource(const PageTextSource &) = delete;
    PageTextSource &operator=(const PageTextSource &) = delete;

    const OcrOptions &options() const { return m_options; }

    // The contract of PageLimits::readPage; *recognised tells whether the text
    // came from recognition.
    std::optional<layout::PageText> read(fz_context *ctx, fz_document *doc, int pageNumber, std::string *error,
                                         bool *recognised);

private:
    class HandleCores;

    std::optional<layout::PageText> recognise(const fz_document *doc, const GreyImage &image, std::string *error);

    OcrOptions m_options;
    Cancellation m_cancellation;
    PageLimits &m_limits;
    std::unique_ptr<HandleCores> m_cores;
    std::unique_ptr<TextRecogniser> m_recogniser;
    // The document of the last page recognised; compared, never used.
    const fz_document *m_document = nullptr;
};

} // namespace tet
