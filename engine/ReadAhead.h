#pragma once

#include "PageLimits.h"
#include "layout/PageText.h"
#include "ocr/OcrOptions.h"

#include <mupdf/fitz.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tet {

// A page as a read left it: its text, or the error text of the failed read.
struct ReadPage {
    std::optional<layout::PageText> text;
    std::string error;
    bool recognised = false;  // the text came from recognising the page image
};

// Reads the pages after the last one taken on a thread of its own, with a
// MuPDF context and a parse of the file of its own, because MuPDF contexts
// and documents must not be shared between threads. At most `window` pages
// wait to be taken, so memory stays flat however long the document. Pages
// are read within the handle's limits, charged to its memory budget, and
// recognised as the OCR options ask, with models of the thread's own; the
// cancel flag, or the thread's stop, ends a recognition under way. A caller
// that would wait for the page the thread is reading reads a later page of
// the window itself meanwhile, so that reading is shared between both
// threads whichever is faster. Each side reads runs of consecutive pages
// (blocks): neighbouring pages share object streams and resources, which
// the two parses would otherwise both load when they took turns page by page.
class ReadAhead {
public:
    ReadAhead(std::string path, std::string password, int pageCount, int window, PageLimits &limits,
              OcrOptions ocr = {}, const std::int32_t *cancelFlag = nullptr);
    ~ReadAhead();  // stops the thread, waiting for a page in progress
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Consecutive pages that one side reads.
    static constexpr int BlockPages = 64;

    // Reads a page on the caller's thread, with the caller's own parse.
    using ReadHere = std::function<ReadPage(int pageNumber)>;

    // Page pageNumber when the thread has read it or is due to, waiting for
    // it if need be, else nothing. Either way the pages after it are read next.
    // While waiting, readHere (when given) reads later pages of the window.
    std::optional<ReadPage> take(int pageNumber, const ReadHere &readHere = {});

    // CPU time the thread has used so far, in seconds.
    double cpuSeconds();

private:
    // A page a side is to read next, and the block it reads from then on.
    struct Claim {
        int page = 0;  // 0: no page free
        int block = -1;
    };

    void run();
    void readPages(fz_context *ctx, fz_document *doc);
    bool due(int pageNumber) const;
    bool unclaimed(int page) const;
    int lastInWindow() const;
    Claim nextClaim(int ownBlock, int otherBlock) const;
    int callerPage(int wanted);
    void help(std::unique_lock<std::mutex> &lock, int page, const ReadHere &readHere);

    const std::string m_path;
    const std::string m_password;
    const int m_pageCount;
    const int m_window;
    PageLimits &m_limits;
    const OcrOptions m_ocr;
    const std::int32_t *const m_cancelFlag;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_first;  // the first page still wanted
    int m_reading = 0;  // the page the thread reads at the moment, or 0
    int m_helping = 0;  // the page the caller reads for the window, or 0
    int m_readerBlock = -1;  // the block each side reads pages of, or -1
    int m_callerBlock = -1;
    bool m_running = true;
    std::atomic<bool> m_stopping = false;  // read without the lock by a recognition
    std::map<int, ReadPage> m_ready;

    std::thread m_thread;  // last: starts once the state above exists
};

} // namespace tet
