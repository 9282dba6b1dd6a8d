#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tet {

// Builds a document's TETML text: TET / Document / Pages / Page / Content /
// Para / Text. Text is escaped for XML and stripped of the characters that
// XML 1.0 forbids, so any extracted text yields a well-formed document.
class TetmlWriter {
public:
    void begin(std::string_view fileName, long long fileSize);
    // Where a page's text came from; a recognised page says so with an
    // attribute ocr="true" on its Page element.
    enum class TextOrigin { TextLayer, Recognised };

    // One Page element; each paragraph becomes Para/Text. A paragraph's lines
    // are separated by "\n", which XML readers fold into a blank.
    void addPage(int pageNumber, const std::vector<std::string> &paragraphs,
                 TextOrigin origin = TextOrigin::TextLayer);
    void end();

    const std::string &text() const { return m_xml; }

    // Escapes & < > " and drops invalid UTF-8 and XML-forbidden characters.
    static void appendEscaped(std::string &out, std::string_view utf8);

private:
    std::string m_xml;
};

} // namespace tet
