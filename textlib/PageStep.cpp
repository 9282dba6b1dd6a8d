#include "PageStep.h"

#include "ConversionReport.h"
#include "TetmlReader.h"
#include "TextEngine.h"
#include "TextFileWriter.h"

#include <utility>

namespace nvpdf {
namespace {

// Closes a page's document when the step ends, whichever way it ends.
class OpenDocument {
public:
    OpenDocument(TextEngine &engine, int document) : m_engine(engine), m_document(document) {}
    ~OpenDocument() { m_engine.closeDocument(m_document); }
    OpenDocument(const OpenDocument &) = delete;
    OpenDocument &operator=(const OpenDocument &) = delete;

private:
    TextEngine &m_engine;
    int m_document;
};

} // namespace

PageStep::PageStep(TextEngine &engine, TetmlReader &reader, TextFileWriter &out, ConversionReport &report,
                   Settings settings)
    : m_engine(engine), m_reader(reader), m_out(out), m_report(report), m_settings(std::move(settings))
{
}

PageOutcome PageStep::run(std::int32_t page)
{
    try {
        if (m_settings.writePageMarker)
            m_out.writePageMarker(page);

        const int document = m_engine.openDocument(m_settings.pdfPath.c_str(), m_settings.openOptions.c_str());
        if (document < 0) {
            const char *message = m_engine.errorText();
            m_out.writeEngineMessage(message != nullptr ? message : "");
            m_report.notePageFailure(page, message != nullptr ? message : "");
            return PageOutcome::Continue;
        }
        OpenDocument closeAtEnd(m_engine, document);
        return convertOpenedPage(document, page);
    } catch (...) {
        // Out of memory while parsing a huge page, say: the page keeps what
        // it wrote so far and the call goes on (single pages never fail it).
        m_report.notePageFailure(page, "Out of memory");
        return PageOutcome::Continue;
    }
}

PageOutcome PageStep::convertOpenedPage(int document, std::int32_t page)
{
    const bool processed = m_engine.processPage(document, page, "granularity=page") >= 0;
    if (!processed) {
        const char *message = m_engine.errorText();
        m_report.notePageFailure(page, message != nullptr ? message : "");
    }
    m_engine.processPage(document, 0, "tetml={trailer}");
    const char *tetml = m_engine.xmlData(document);
    const PageOutcome outcome = m_reader.writePage(tetml, m_out);
    const PageFacts &facts = m_reader.lastPage();
    // A failed page is counted as failed, and a blank one (no image to
    // recognise, nothing recognised) has nothing missing.
    const bool textless = processed && facts.paragraphs == 0 && (facts.recognised || facts.showsImages);
    m_report.notePageRead(page, facts.recognised, textless);
    return outcome;
}

} // namespace nvpdf
