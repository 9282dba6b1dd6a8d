#include "ReadAhead.h"

#include "CoreShare.h"
#include "MemoryAccount.h"
#include "ParsedDocument.h"
#include "QuietContext.h"
#include "ocr/PageTextSource.h"

#include <algorithm>
#include <memory>

namespace tet {
namespace {

// The thread's own MuPDF state; members in this order so that the parse is
// dropped before its context, and the context before its allocator.
struct OwnParse {
    explicit OwnParse(MemoryBudget &budget) : account(budget) {}
    MemoryAccount account;
    ContextPtr context;
    std::shared_ptr<ParsedDocument> parsed;
};

// An empty parse when the file no longer opens; its pages are then read
// directly, and those reads report the failure.
void openOwnParse(OwnParse &own, const std::string &path, const std::string &password)
{
    own.context = newQuietContext(own.account.allocator());
    if (!own.context)
        return;
    std::string ignored;
    own.parsed = ParsedDocument::open(own.context.get(), path, password, false, &ignored);
}

} // namespace

ReadAhead::ReadAhead(std::string path, std::string password, int pageCount, int window, PageLimits &limits,
                     OcrOptions ocr, const std::int32_t *cancelFlag)
    : m_path(std::move(path)), m_password(std::move(password)), m_pageCount(pageCount), m_window(window),
      m_limits(limits), m_ocr(std::move(ocr)), m_cancelFlag(cancelFlag), m_first(pageCount + 1),
      m_thread(&ReadAhead::run, this)
{
}

ReadAhead::~ReadAhead()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::optional<ReadPage> ReadAhead::take(int pageNumber, const ReadHere &readHere)
{
    std::unique_lock lock(m_mutex);
    while (!m_ready.contains(pageNumber) && due(pageNumber)) {
        const int spare = readHere && m_reading == pageNumber ? unclaimed(pageNumber + 1) : 0;
        if (spare != 0)
            help(lock, spare, readHere);
        else
            m_changed.wait(lock);
    }
    std::optional<ReadPage> page;
    if (auto it = m_ready.find(pageNumber); it != m_ready.end())
        page = std::move(it->second);
    m_first = pageNumber + 1;
    std::erase_if(m_ready, [&](const auto &entry) { return entry.first < m_first || entry.first >= m_first + m_window; });
    lock.unlock();
    m_changed.notify_all();
    return page;
}

double ReadAhead::cpuSeconds()
{
    return cpuSecondsOf(m_thread);
}

// Reads the page on the caller's thread, the lock released meanwhile.
void ReadAhead::help(std::unique_lock<std::mutex> &lock, int page, const ReadHere &readHere)
{
    m_helping = page;
    lock.unlock();
    std::optional<ReadPage> read;
    try {
        read = readHere(page);
    } catch (...) {
        lock.lock();
        m_helping = 0;
        throw;
    }
    lock.lock();
    m_helping = 0;
    if (page >= m_first && page < m_first + m_window)
        m_ready.emplace(page, std::move(*read));
    m_changed.notify_all();
}

// No exception may leave the thread: whatever stops it (no memory, no
// parse) leaves the remaining pages to direct reads.
void ReadAhead::run()
{
    try {
        OwnParse own(m_limits.memory());
        openOwnParse(own, m_path, m_password);
        if (own.parsed)
            readPages(own.context.get(), own.parsed->document());
    } catch (...) {
    }
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
    }
    m_changed.notify_all();
}

void ReadAhead::readPages(fz_context *ctx, fz_document *doc)
{
    PageTextSource source(m_ocr, Cancellation(m_cancelFlag, &m_stopping), m_limits);
    for (;;) {
        int page = 0;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || unclaimed(m_first) != 0; });
            if (m_stopping)
                return;
            page = unclaimed(m_first);
            m_reading = page;
        }
        m_changed.notify_all();  // a caller waiting for this page can read a later one meanwhile
        ReadPage read;
        read.text = source.read(ctx, doc, page, &read.error, &read.recognised);
        {
            std::lock_guard lock(m_mutex);
            m_reading = 0;
            if (page >= m_first && page < m_first + m_window)
                m_ready.emplace(page, std::move(read));
        }
        m_changed.notify_all();
    }
}

// Whether the thread will read the page without being asked again.
bool ReadAhead::due(int pageNumber) const
{
    return m_running && pageNumber >= m_first && pageNumber < m_first + m_window && pageNumber <= m_pageCount;
}

// The first page from `from` on in the window that nobody has read or is reading.
int ReadAhead::unclaimed(int from) const
{
    const int last = std::min(m_pageCount, m_first + m_window - 1);
    for (int page = std::max(from, m_first); page <= last; ++page) {
        if (!m_ready.contains(page) && page != m_reading && page != m_helping)
            return page;
    }
    return 0;
}

} // namespace tet
