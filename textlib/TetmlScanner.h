#pragma once

#include "TetmlPage.h"

#include <string>
#include <string_view>

namespace nvpdf {

// Reads the TETML of a page in one pass when it has exactly the shape the
// engine writes (one page, its elements and attributes in the engine's
// order and spelling, nothing else), and gives the same page the XML parser
// would: the text trimmed, every inner run of white space one blank, the
// five predefined entities decoded. Anything else is refused and left to
// the XML parser, so damaged or foreign TETML is read as before.
//
// The XML parser allocates every node and copies the text a character at a
// time; on long documents that was a twentieth of the conversion's time.
class TetmlScanner {
public:
    // False, with page unspecified, when the TETML is not of that shape.
    bool read(const char *tetml, TetmlPage &page);

private:
    bool readParagraphs(std::string_view &rest, TetmlPage &page);
    bool readText(std::string_view &rest, TetmlParagraph &paragraph);

    std::string m_texts;  // the decoded texts of the page, one after the other
};

} // namespace nvpdf
