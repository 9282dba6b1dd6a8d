#include "PageStep.h"

#include "TetmlReader.h"
#include "TextEngine.h"
#include "TextFileWriter.h"

#include <utility>

namespace nvpdf {
namespace {

// Closes a page's document when the step ends, whichever way it ends.
class OpenDocument {
public:
    OpenDocument(TextEngine &engine, int document) : engine_(engine), document_(document) {}
    ~OpenDocument() { engine_.closeDocument(document_); }
    OpenDocument(const OpenDocument &) = delete;
    OpenDocument &operator=(const OpenDocument &) = delete;

private:
    TextEngine &engine_;
    int document_;
};

} // namespace

PageStep::PageStep(TextEngine &engine, TetmlReader &reader, TextFileWriter &out, Settings settings)
    : engine_(engine), reader_(reader), out_(out), settings_(std::move(settings))
{
}

PageOutcome PageStep::run(std::int32_t page)
{
    try {
        if (settings_.writePageMarker)
            out_.writePageMarker(page);

        const int document = engine_.openDocument(settings_.pdfPath.c_str(), settings_.openOptions.c_str());
        if (document < 0) {
            const char *message = engine_.errorText();
            out_.writeEngineMessage(message != nullptr ? message : "");
            return PageOutcome::Continue;
        }
        OpenDocument closeAtEnd(engine_, document);
        return convertOpenedPage(document, page);
    } catch (...) {
        // Out of memory while parsing a huge page, say: the page keeps what
        // it wrote so far and the call goes on (single pages never fail it).
        return PageOutcome::Continue;
    }
}

PageOutcome PageStep::convertOpenedPage(int document, std::int32_t page)
{
    engine_.processPage(document, page, "granularity=page");
    engine_.processPage(document, 0, "tetml={trailer}");
    const char *tetml = engine_.xmlData(document);
    return reader_.writePage(tetml, out_);
}

} // namespace nvpdf
