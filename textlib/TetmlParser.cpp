#include "TetmlParser.h"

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

bool isTrue(const TiXmlElement &element, const char *attribute)
{
    const char *value = element.Attribute(attribute);
    return value != nullptr && std::string_view(value) == "true";
}

TetmlParagraph paragraphOf(const TiXmlElement &paragraph, const TiXmlElement &textElement)
{
    TetmlParagraph read;
    if (const char *text = textElement.GetText())
        read.text = text;
    read.runsOn = isTrue(paragraph, "runsOn");
    const char *continues = paragraph.Attribute("continues");
    read.continues = pageJoinNamed(continues != nullptr ? continues : "");
    return read;
}

} // namespace

// Tracking row and column walks every parsed byte once more; nothing here
// reports a position, so it is switched off.
TetmlParser::TetmlParser()
{
    m_document.SetTabSize(0);
}

void TetmlParser::read(const char *tetml, TetmlPage &page)
{
    clearPage(page);
    m_document.Clear();
    m_document.Parse(tetml != nullptr ? tetml : "", nullptr, TIXML_ENCODING_UTF8);
    if (m_document.FirstChild() == nullptr)
        return;

    page.shape = TetmlPage::Shape::NoContent;
    const TiXmlElement *pageElement = findPage(m_document);
    const TiXmlElement *content =
        pageElement != nullptr ? pageElement->FirstChildElement("Content") : nullptr;
    if (content == nullptr)
        return;
    page.shape = TetmlPage::Shape::Content;
    page.recognised = isTrue(*pageElement, "ocr");
    page.showsImages = isTrue(*pageElement, "images");
    pageElement->QueryIntAttribute("number", &page.number);
    for (const TiXmlElement *paragraph = content->FirstChildElement("Para"); paragraph != nullptr;
         paragraph = paragraph->NextSiblingElement()) {
        const TiXmlElement *textElement = paragraph->FirstChildElement("Text");
        if (textElement == nullptr)
            break;
        page.paragraphs.push_back(paragraphOf(*paragraph, *textElement));
    }
}

} // namespace nvpdf
