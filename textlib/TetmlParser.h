#pragma once

#include "TetmlPage.h"

#include <tinyxml.h>

namespace nvpdf {

// Reads the TETML of a page with the XML parser, whatever its shape:
// elements are found by name, in any company, and damaged XML yields what
// could be read of it. Its XML document object is created once and cleared
// before every parse.
class TetmlParser {
public:
    TetmlParser();

    // tetml: UTF-8, NUL-terminated; null counts as empty.
    void read(const char *tetml, TetmlPage &page);

private:
    TiXmlDocument m_document;
};

} // namespace nvpdf
