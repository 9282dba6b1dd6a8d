#pragma once

#include "PageOutcome.h"

#include <cstdint>
#include <string>

namespace nvpdf {

struct ConversionReport;
class TetmlReader;
class TextEngine;
class TextFileWriter;

// The page step: for one page, the optional marker line, a fresh
// per-page open of the document, the two page calls, the TETML fetch, and
// the reading of that TETML into the output file.
class PageStep {
public:
    struct Settings {
        std::string pdfPath;         // UTF-8, as given to getText
        std::string openOptions;     // "tetml={} " + the caller's open options
        bool writePageMarker = false;
    };

    PageStep(TextEngine &engine, TetmlReader &reader, TextFileWriter &out, ConversionReport &report,
             Settings settings);

    // Writes page (1..page count). A failed per-page open writes the engine's
    // error text with no line end and answers Continue; a TETML without any
    // node answers AbandonRange. The page's document is closed on every path.
    // A page that cannot be opened, read or written in memory counts as a
    // failed page of the report, with the engine's reason.
    PageOutcome run(std::int32_t page);

private:
    PageOutcome convertOpenedPage(int document, std::int32_t page);

    TextEngine &m_engine;
    TetmlReader &m_reader;
    TextFileWriter &m_out;
    ConversionReport &m_report;
    Settings m_settings;
};

} // namespace nvpdf
