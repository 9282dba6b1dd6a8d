#pragma once

#include "PageLayout.h"
#include "ParagraphText.h"
#include "Vocabulary.h"

#include <optional>

namespace tet::layout {

// The paragraphs of a page that may be joined with those of the pages
// around it, as indices into the page's paragraphs.
struct PageBreakMarks {
    std::optional<std::size_t> runsOn;     // may go on at the top of the next page
    std::optional<std::size_t> continues;  // goes on with the previous page's paragraph that runs on
    LineBreak join = LineBreak::Blank;     // what the page break before it becomes
};

// The page breaks of one document, laid out page after page. A page's last
// body paragraph runs on when its last line fills its column or ends with a
// hyphen; the next page's first body paragraph continues it when it is of
// the same type, not indented, no list item, and its first word would not
// have fitted on that last line. A sentence that ends with the page and a
// capital that starts the next one count as a paragraph end unless the
// document marks its paragraphs by indents. Running headers, footers, page
// numbers and footnotes, set apart from the body text by a gap, do not stop
// the join.
class PageBreaks {
public:
    // Marks the page and keeps its end for the page after it.
    PageBreakMarks mark(int pageNumber, const PageLayout &page, const Vocabulary &vocabulary);

private:
    struct RunOnEnd {
        int pageNumber = 0;
        Line lastLine;
        float room = 0;         // after the last line, as ParagraphEdges has it
        bool endsFlush = false;
        bool indents = false;   // the page starts some paragraphs with an indent
    };

    // What the break between end and the page's paragraph becomes, when
    // that paragraph continues the one that ends there.
    static std::optional<LineBreak> joinWith(const RunOnEnd &end, const PageLayout &page, std::size_t paragraph,
                                             const Vocabulary &vocabulary);

    // Only the page laid out last: a page is joined only to the one before it.
    std::optional<RunOnEnd> m_end;
};

} // namespace tet::layout
