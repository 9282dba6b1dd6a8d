#pragma once

#include <string>
#include <string_view>
#include <vector>

// One page of a converted text: its number and its paragraphs in order.
struct PageParagraphs {
    int number = 0;
    std::vector<std::string> paragraphs;
};

// The pages of a normalised text written with page markers: every marker
// line starts a page; each non-empty line after it is one paragraph.
std::vector<PageParagraphs> splitPages(std::string_view text);
