#pragma once

#include "layout/PageText.h"

#include <mupdf/fitz.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tet {

// Numbers a page's fonts in order of first use and describes each for the
// layout in the page's font list.
class FontTable {
public:
    explicit FontTable(std::vector<layout::Font> &fonts) : m_fonts(fonts) {}

    // Never raises a MuPDF error; may throw std::bad_alloc.
    std::uint16_t indexOf(fz_context *ctx, fz_font *font);

private:
    std::vector<layout::Font> &m_fonts;
    std::unordered_map<const fz_font *, std::uint16_t> m_index;
};

} // namespace tet
