#include "TetmlReader.h"

#include "TextFileWriter.h"

#include <optional>
#include <string_view>

namespace nvpdf {
namespace {

// The element path from the document down to Page; null when a step is
// missing.
const TiXmlElement *findPage(const TiXmlDocument &document)
{
    const TiXmlElement *element = document.FirstChildElement("TET");
    for (const char *name : {"Document", "Pages", "Page"}) {
        if (element == nullptr)
            return nullptr;
        element = element->FirstChildElement(name);
    }
    return element;
}

std::optional<PageJoin> pageJoin(const char *value)
{
    const std::string_view join = value != nullptr ? value : "";
    if (join == "blank")
        return PageJoin::Blank;
    if (join == "close")
        return PageJoin::Close;
    if (join == "dehyphenate")
        return PageJoin::Dehyphenate;
    return std::nullopt;
}

bool isTrue(const TiXmlElement &element, const char *attribute)
{
    const char *value = element.Attribute(attribute);
    return value != nullptr && std::string_view(value) == "true";
}

PageBreakMark pageBreakMark(const TiXmlElement &paragraph, std::int32_t page)
{
    return {page, isTrue(paragraph, "runsOn"), pageJoin(paragraph.Attribute("continues"))};
}

bool isXmlWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Character data worth a paragraph: present and not only white space.
bool hasCharacterData(const char *text)
{
    if (text == nullptr)
        return false;
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        if (!isXmlWhiteSpace(rest.front()))
            return true;
    }
    return false;
}

// Writes the paragraph when it has character data; tells whether it had.
bool writeParagraph(const TiXmlElement &textElement, const PageBreakMark &mark, TextFileWriter &out)
{
    const char *text = textElement.GetText();
    if (!hasCharacterData(text))
        return false;
    try {
        out.writeParagraph(text, mark);
    } catch (...) {
        // A failure of any kind abandons this paragraph only.
    }
    return true;
}

} // namespace

// Tracking row and column walks every parsed byte once more; nothing here
// reports a position, so it is switched off.
TetmlReader::TetmlReader()
{
    m_document.SetTabSize(0);
}

PageOutcome TetmlReader::writePage(const char *tetml, TextFileWriter &out)
{
    m_lastPage = PageFacts{};
    m_document.Clear();
    m_document.Parse(tetml != nullptr ? tetml : "", nullptr, TIXML_ENCODING_UTF8);

    if (m_document.FirstChild() == nullptr) {
        out.writeNoContentLine();
        return PageOutcome::AbandonRange;
    }

    const TiXmlElement *page = findPage(m_document);
    const TiXmlElement *content = page != nullptr ? page->FirstChildElement("Content") : nullptr;
    if (content == nullptr)
        return PageOutcome::Continue;
    m_lastPage.recognised = isTrue(*page, "ocr");
    m_lastPage.showsImages = isTrue(*page, "images");

    int number = 0;
    page->QueryIntAttribute("number", &number);
    for (const TiXmlElement *paragraph = content->FirstChildElement("Para"); paragraph != nullptr;
         paragraph = paragraph->NextSiblingElement()) {
        const TiXmlElement *textElement = paragraph->FirstChildElement("Text");
        if (textElement == nullptr)
            break;
        out.flush();
        if (writeParagraph(*textElement, pageBreakMark(*paragraph, number), out))
            ++m_lastPage.paragraphs;
    }
    out.endPage(number);
    return PageOutcome::Continue;
}

} // namespace nvpdf
