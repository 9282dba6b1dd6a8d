#pragma once

#include "PageLimits.h"
#include "ParsedDocument.h"
#include "ReadAhead.h"
#include "layout/PageText.h"
#include "ocr/PageTextSource.h"

#include <mupdf/fitz.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tet {

// The page reads of one engine handle. While the caller lays out one page,
// the next ones of the same document are read on a second thread, as long
// as the process has a core to spare for it and the thread gets one (on a
// machine whose other cores are busy it stops for a while); a page asked
// for out of turn is read directly and the read-ahead resumes after it.
// Results and error texts are those of PageLimits::readPage, within the
// handle's limits, or of recognition where the OCR options ask for it; a
// page being recognised holds its core like any other read.
class PagePrefetcher {
public:
    explicit PagePrefetcher(PageLimits &limits);
    ~PagePrefetcher();
    PagePrefetcher(const PagePrefetcher &) = delete;
    PagePrefetcher &operator=(const PagePrefetcher &) = delete;

    // *recognised (when not null) tells whether the text was recognised.
    std::optional<layout::PageText> read(fz_context *ctx, const std::shared_ptr<ParsedDocument> &doc,
                                         int pageNumber, int pageCount, std::string *error,
                                         const OcrOptions &ocr = {}, bool *recognised = nullptr);

    // The caller's cancel flag that a recognition under way watches; it must
    // stay valid until another is set or the prefetcher goes. Null: none.
    void setCancelFlag(const std::int32_t *flag);

    // Whether pages are being read on a second thread at the moment.
    bool readingAhead() const;

private:
    void follow(const std::shared_ptr<ParsedDocument> &doc, const OcrOptions &ocr);
    void review(const std::shared_ptr<ParsedDocument> &doc, int pageNumber, int pageCount);
    void startReadAhead(const std::shared_ptr<ParsedDocument> &doc, int pageCount);
    void stopReadAhead();
    bool readAheadGetsACore();

    // The parse the read-ahead belongs to; weak, so that it leaves with the
    // handle's cache, and never mistaken for a later parse at the same address.
    PageLimits &m_limits;
    std::weak_ptr<ParsedDocument> m_doc;
    std::unique_ptr<ReadAhead> m_readAhead;
    int m_readsUntilReview = 0;
    // After a read-ahead that had no core of its own, none starts until then.
    std::chrono::steady_clock::time_point m_noReadAheadUntil;
    // Where the read-ahead was last judged: wall clock, and the CPU time of
    // both threads.
    std::chrono::steady_clock::time_point m_judgedAt;
    double m_cpuWhenJudged = 0;
    const std::int32_t *m_cancelFlag = nullptr;
    // Reads on the caller's thread; made again when the OCR options change.
    std::unique_ptr<PageTextSource> m_direct;
};

} // namespace tet
