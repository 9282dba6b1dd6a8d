#include "PageTextSource.h"

#include "CoreShare.h"
#include "GlyphCollector.h"
#include "PageImage.h"
#include "RecogniserModule.h"
#include "TextLayer.h"

namespace tet {

// Cores for the helpers of this handle's recognitions: none when the open
// keeps the handle to its own thread.
class PageTextSource::HandleCores final : public SpareCores {
public:
    explicit HandleCores(const PageLimits &limits) : m_limits(limits) {}

    bool take(const std::function<bool()> &giveUp) override
    {
        return m_limits.readAheadAllowed() && waitForFreeCore(giveUp);
    }
    bool crowded() override { return coresCrowded(); }
    void give() override { leaveCore(); }
    void wake() override { wakeCoreWaiters(); }

private:
    const PageLimits &m_limits;
};

PageTextSource::PageTextSource(OcrOptions options, Cancellation cancellation, PageLimits &limits)
    : m_options(std::move(options)), m_cancellation(cancellation), m_limits(limits),
      m_cores(std::make_unique<HandleCores>(limits))
{
}

PageTextSource::~PageTextSource() = default;

std::optional<layout::PageText> PageTextSource::read(fz_context *ctx, fz_document *doc, int pageNumber,
                                                     std::string *error, bool *recognised)
{
    *recognised = false;
    const ReadingOnACore reading;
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
    page = recognise(doc, *image, error);
    *recognised = page.has_value();
    if (page)
        page->showsImages = showsImages;
    return page;
}

std::optional<layout::PageText> PageTextSource::recognise(const fz_document *doc, const GreyImage &image,
                                                          std::string *error)
{
    if (!m_recogniser)
        m_recogniser = loadRecogniser(m_options, m_cores.get(), error);
    if (!m_recogniser)
        return std::nullopt;
    if (doc != m_document) {
        m_recogniser->newDocument();
        m_document = doc;
    }
    auto words = m_recogniser->recognise(image, m_cancellation, error);
    if (!words)
        return std::nullopt;
    return pageTextFrom(*words);
}

} // namespace tet
