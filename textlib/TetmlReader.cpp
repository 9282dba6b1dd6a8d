#include "TetmlReader.h"

#include "TextFileWriter.h"

#include <string_view>

namespace nvpdf {
namespace {

// The element path from the document down to Content; null when a step is
// missing.
const TiXmlElement *findContent(const TiXmlDocument &document)
{
    const TiXmlElement *element = document.FirstChildElement("TET");
    for (const char *name : {"Document", "Pages", "Page", "Content"}) {
        if (element == nullptr)
            return nullptr;
        element = element->FirstChildElement(name);
    }
    return element;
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
bool writeParagraph(const TiXmlElement &textElement, TextFileWriter &out)
{
    const char *text = textElement.GetText();
    if (!hasCharacterData(text))
        return false;
    try {
        out.writeParagraph(text);
    } catch (...) {
        // A failure of any kind abandons this paragraph only.
    }
    return true;
}

bool isRecognisedPage(const TiXmlElement &content)
{
    const auto *page = content.Parent()->ToElement();
    const char *ocr = page != nullptr ? page->Attribute("ocr") : nullptr;
    return ocr != nullptr && std::string_view(ocr) == "true";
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

    const TiXmlElement *content = findContent(m_document);
    if (content == nullptr)
        return PageOutcome::Continue;
    m_lastPage.recognised = isRecognisedPage(*content);

    for (const TiXmlElement *paragraph = content->FirstChildElement("Para"); paragraph != nullptr;
         paragraph = paragraph->NextSiblingElement()) {
        const TiXmlElement *textElement = paragraph->FirstChildElement("Text");
        if (textElement == nullptr)
            break;
        out.flush();
        if (writeParagraph(*textElement, out))
            ++m_lastPage.paragraphs;
    }
    return PageOutcome::Continue;
}

} // namespace nvpdf
