#pragma once

#include "HeldParagraphs.h"

#include <optional>
#include <string_view>
#include <vector>

namespace nvpdf {

// A paragraph as the TETML of a page gives it; the text stays valid until
// the page is read again.
struct TetmlParagraph {
    std::optional<std::string_view> text;  // none when the Text element holds no text node
    bool runsOn = false;
    std::optional<PageJoin> continues;
};

// What the text writer takes from the TETML of one page.
struct TetmlPage {
    enum class Shape {
        NoNode,     // not one node could be read
        NoContent,  // a step of TET / Document / Pages / Page / Content is missing
        Content,
    };
    Shape shape = Shape::NoNode;
    int number = 0;
    bool recognised = false;   // ocr="true"
    bool showsImages = false;  // images="true"
    // From the first Para on, up to the first element without a Text child.
    std::vector<TetmlParagraph> paragraphs;
};

// Empties the page for the next read; the paragraph list keeps its storage,
// since every page of a document fills it again.
void clearPage(TetmlPage &page);

// The page join a continues attribute names, if any.
std::optional<PageJoin> pageJoinNamed(std::string_view name);

} // namespace nvpdf
