#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvpdf {

// What the page break inside a paragraph that goes on at the top of the
// next page becomes.
enum class PageJoin {
    Blank,        // a blank between the words
    Close,        // nothing
    Dehyphenate,  // nothing, and the hyphen before the break goes
};

// Where a paragraph stands at a page break, as the TETML marks it.
struct PageBreakMark {
    std::int32_t page = 0;
    bool runsOn = false;                // may go on at the top of page + 1
    std::optional<PageJoin> continues;  // goes on with a paragraph of page - 1 that runs on
};

// A paragraph that may go on at the top of the next page, held back with
// the paragraphs read after it (its page's footer and footnotes, the next
// page's running header), so that the paragraph going on with it can join
// it before any of them is written.
class HeldParagraphs {
public:
    bool empty() const { return m_texts.empty(); }
    // Starts holding text, the paragraph of page that may run on; nothing
    // may be held yet.
    void hold(std::int32_t page, std::string text);
    // A paragraph read while holding, kept after the others.
    void add(std::string text);
    // Whether a paragraph of page can go on with the one held.
    bool joinsOnto(std::int32_t page) const { return !empty() && page == m_page + 1; }
    // Joins text of page onto the paragraph held, which then ends page.
    void join(std::int32_t page, std::string_view text, PageJoin join);
    // The paragraphs held, in reading order; nothing is held afterwards.
    std::vector<std::string> release();
    // The page of the paragraph held.
    std::int32_t page() const { return m_page; }

private:
    std::int32_t m_page = 0;
    std::vector<std::string> m_texts;  // the paragraph that may run on first
};

} // namespace nvpdf
