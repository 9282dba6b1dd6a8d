#include "TetmlReader.h"

#include "TextFileWriter.h"

#include <algorithm>
#include <string_view>

namespace nvpdf {
namespace {

bool isXmlWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Character data worth a paragraph: not only white space.
bool hasCharacterData(std::string_view text)
{
    return std::find_if_not(text.begin(), text.end(), isXmlWhiteSpace) != text.end();
}

// Writes the paragraph when it has character data; tells whether it had.
bool writeParagraph(const TetmlParagraph &paragraph, std::int32_t page, TextFileWriter &out)
{
    if (!paragraph.text || !hasCharacterData(*paragraph.text))
        return false;
    try {
        out.writeParagraph(*paragraph.text, {page, paragraph.runsOn, paragraph.continues});
    } catch (...) {
        // A failure of any kind abandons this paragraph only.
    }
    return true;
}

} // namespace

PageOutcome TetmlReader::writePage(const char *tetml, TextFileWriter &out)
{
    m_lastPage = PageFacts{};
    if (!m_scanner.read(tetml, m_page))
        m_parser.read(tetml, m_page);
    if (m_page.shape == TetmlPage::Shape::NoNode) {
        out.writeNoContentLine();
        return PageOutcome::AbandonRange;
    }
    if (m_page.shape == TetmlPage::Shape::NoContent)
        return PageOutcome::Continue;
    m_lastPage.recognised = m_page.recognised;
    m_lastPage.showsImages = m_page.showsImages;
    for (const TetmlParagraph &paragraph : m_page.paragraphs) {
        out.flush();
        if (writeParagraph(paragraph, m_page.number, out))
            ++m_lastPage.paragraphs;
    }
    out.endPage(m_page.number);
    return PageOutcome::Continue;
}

} // namespace nvpdf
