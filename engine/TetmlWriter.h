#pragma once

#include "layout/PageBreaks.h"

#include <string>
#include <string_view>
#include <vector>

namespace tet {

// What a Page element says besides its number: ocr="true" when its text
// was recognised from the page image, images="true" when it draws images.
struct PageNotes {
    bool recognised = false;
    bool showsImages = false;
};

// Builds a document's TETML text: TET / Document / Pages / Page / Content /
// Para / Text. Text is escaped for XML and stripped of the characters that
// XML 1.0 forbids, so any extracted text yields a well-formed document.
class TetmlWriter {
public:
    void begin(std::string_view fileName, long long fileSize);

    // One Page element; each paragraph becomes Para/Text. A paragraph's lines
    // are separated by "\n", which XML readers fold into a blank. The marked
    // paragraphs get the attribute runsOn="true" (it may go on at the top of
    // the next page) or continues="blank", "close" or "dehyphenate" (it goes
    // on with the previous page's, and the page break becomes a blank,
    // nothing, or nothing with the hyphen before it dropped).
    void addPage(int pageNumber, const std::vector<std::string> &paragraphs,
                 PageNotes notes = {}, const layout::PageBreakMarks &marks = {});
    void end();

    const std::string &text() const { return m_xml; }

    // Escapes & < > " and drops invalid UTF-8 and XML-forbidden characters.
    static void appendEscaped(std::string &out, std::string_view utf8);

private:
    std::string m_xml;
};

} // namespace tet
