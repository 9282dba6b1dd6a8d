#pragma once

#include "OcrOptions.h"
#include "layout/PageText.h"

namespace tet {

// Whether a page's text comes from recognising its image: with "always"
// every page, with "auto" a page without a usable text layer. A text layer
// is unusable when almost every glyph in it lacks a Unicode value. Invisible
// text, such as an earlier recognition laid over a scan, counts as a text
// layer like any other.
bool needsRecognition(OcrMode mode, const layout::PageText &page);

} // namespace tet
