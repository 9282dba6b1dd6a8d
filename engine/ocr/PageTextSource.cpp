#include "PageTextSource.h"

#include "GlyphCollector.h"
#include "PageImage.h"
#include "RecogniserModule.h"
#include "TextLayer.h"

namespace tet {

PageTextSource::PageTextSource(OcrOptions options, Cancellation cancellation, PageLimits &limits)
    : m_options(std::move(options)), m_cancellation(cancellation), m_limits(limits)
{
}

PageTextSource::~PageTextSource() = default;

std::optional<layout::PageText> PageTextSource::read(fz_context *ctx, fz_document *doc, int pageNumber,
                                                     std::string *error, bool *recognised)
{
    *recognised = false;
    auto page = m_limits.readPage(ctx, doc, pageNumber, error);
    if (!page || !needsRecognition(m_options.mode, *page))
        return page;
    auto image = renderPageGrey(ctx, doc, pageNumber, error);
    if (!image)
        return std::nullopt;
    // A blank page (many a book has some) costs a recognition a third of a
    // second and can give nothing: its text layer stands.
    if (!image->hasInk())
        return page;
    const bool showsImages = page->showsImages;
    page = recognise(*image, error);
    *recognised = page.has_value();
    if (page)
        page->showsImages = showsImages;
    return page;
}

std::optional<layout::PageText> PageTextSource::recognise(const GreyImage &image, std::string *error)
{
    if (!m_recogniser)
        m_recogniser = loadRecogniser(m_options, error);
    if (!m_recogniser)
        return std::nullopt;
    auto words = m_recogniser->recognise(image, m_cancellation, error);
    if (!words)
        return std::nullopt;
    return pageTextFrom(*words);
}

} // namespace tet
