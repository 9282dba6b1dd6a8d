#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The text of one page as positioned characters, free of any PDF library, so
// that the layout rules can be tested with small synthetic pages.
namespace tet::layout {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // y grows downwards
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

struct Glyph {
    char32_t c = 0;
    Box box;
    float size = 0;          // font size in points
    std::uint16_t font = 0;  // index into PageText::fonts
    float originX = 0, originY = 0;  // pen position on the baseline
};

struct Font {
    std::string name;
    bool bold = false;
    bool italic = false;
};

// Characters as the PDF library grouped them on one baseline, in the order
// they were drawn. Drawing order need not be reading order.
struct TextLine {
    std::vector<Glyph> glyphs;
    Box box;
    float dirX = 1, dirY = 0;  // baseline direction
    bool vertical = false;
};

struct PageText {
    Box page;
    std::vector<Font> fonts;
    std::vector<TextLine> lines;
    bool showsImages = false;  // the page draws an image: without text it may be a scan
};

} // namespace tet::layout
