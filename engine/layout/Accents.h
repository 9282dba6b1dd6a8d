#pragma once

namespace tet::layout {

// Older fonts (TeX's OT1 among them) draw an accented letter as the letter
// and a spacing accent placed over or under it.

// Whether c is a spacing accent: ¨ ´ ` ˆ ˜ ˇ ˘ ˚ ¸ ˛ ¯ ˙ ˝. Inline: the
// line builder asks it for every glyph.
inline bool isSpacingAccent(char32_t c)
{
    switch (c) {
    case 0x60: case 0xA8: case 0xAF: case 0xB4: case 0xB8:
    case 0x2C6: case 0x2C7: case 0x2D8: case 0x2D9: case 0x2DA: case 0x2DB: case 0x2DC: case 0x2DD:
        return true;
    default:
        return false;
    }
}

// The letter with the accent as one composed character (NFC), or 0 when
// Unicode has none. A dotless i or j under an accent counts as i or j.
char32_t withAccent(char32_t letter, char32_t accent);

} // namespace tet::layout
