#pragma once

#include "PageOutcome.h"
#include "TetmlPage.h"
#include "TetmlParser.h"
#include "TetmlScanner.h"

namespace nvpdf {

class TextFileWriter;

// What the last page read held besides its text.
struct PageFacts {
    int paragraphs = 0;       // paragraphs with character data
    bool recognised = false;  // its Page element says ocr="true"
    bool showsImages = false; // and images="true"
};

// Reads the TETML of one page and writes its paragraphs. One reader serves
// a whole getText call. TETML of the engine's own shape is scanned in one
// pass; any other goes through the XML parser, with the same result.
//
// Read: TET / Document / Pages / Page / Content, each the first child element
// of that name; in Content the first Para element and then every following
// sibling element whatever its name; of each, the first child element named
// Text, whose character data (its first child node, when that is text) is
// the paragraph; the Page element's number and each paragraph's runsOn and
// continues attributes say how it stands at a page break (see
// TextFileWriter). TinyXML's white-space condensing (its default, left on)
// trims the text and turns every inner run of blanks, tabs, CRs and LFs into
// one blank; character references are decoded, so "&#10;" stays a line feed.
class TetmlReader {
public:
    // tetml: UTF-8, NUL-terminated; null counts as empty.
    // - No node at all in the parsed document: writes "NO XML Child!!!" and
    //   one line end and answers AbandonRange.
    // - A missing element on the path or no Para: writes nothing.
    // - The paragraph walk ends at the first element without a Text child.
    //   The stream is flushed before every paragraph. A Text element without
    //   character data (empty or only white space), or any failure while one
    //   paragraph is written, skips that paragraph and the walk goes on.
    PageOutcome writePage(const char *tetml, TextFileWriter &out);

    // About the page of the last writePage call.
    const PageFacts &lastPage() const { return m_lastPage; }

private:
    TetmlScanner m_scanner;
    TetmlParser m_parser;
    TetmlPage m_page;
    PageFacts m_lastPage;
};

} // namespace nvpdf
