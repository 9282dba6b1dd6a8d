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

// Taking turns page by page cost 10-15 % more CPU than one thread reading
// every page. In blocks, what both parses load is mostly what pages far
// apart share: on a 1,158-page manual both together ran 3.6 % more
// instructions than one parse with blocks of 16 pages, 1.5 % with 64.
int blockOf(int page)
{
    return (page - 1) / ReadAhead::BlockPages;
}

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
        const int page = readHere ? callerPage(pageNumber) : 0;
        if (page != 0)
            help(lock, page, readHere);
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
            Claim claim;
            m_changed.wait(lock, [&] {
                claim = nextClaim(m_readerBlock, m_callerBlock);
                return m_stopping || claim.page != 0;
            });
            if (m_stopping)
                return;
            page = claim.page;
            m_readerBlock = claim.block;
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
    return m_running && pageNumber >= m_first && pageNumber <= lastInWindow();
}

bool ReadAhead::unclaimed(int page) const
{
    return !m_ready.contains(page) && page != m_reading && page != m_helping;
}

int ReadAhead::lastInWindow() const
{
    return std::min(m_pageCount, m_first + m_window - 1);
}

// What a side reads next: the next free page of its own block; else the
// first free page outside the other side's block, whose block becomes its
// own; else the last free page of the window, so that near the end of the
// document both sides read the one block left from opposite ends.
ReadAhead::Claim ReadAhead::nextClaim(int ownBlock, int otherBlock) const
{
    const int last = lastInWindow();
    for (int page = std::max(m_first, ownBlock * BlockPages + 1); ownBlock >= 0 && page <= last; ++page) {
        if (blockOf(page) != ownBlock)
            break;
        if (unclaimed(page))
            return {page, ownBlock};
    }
    for (int page = m_first; page <= last; ++page) {
        if (unclaimed(page) && blockOf(page) != otherBlock)
            return {page, blockOf(page)};
    }
    for (int page = last; page >= m_first; --page) {
        if (unclaimed(page))
            return {page, ownBlock};
    }
    return {};
}

// What the caller reads while it wants a page that is not ready: the page
// itself when nobody reads it and it lies outside the thread's block (a
// free page of that block is the thread's next), else a page the thread
// would read later while the thread reads the wanted one; 0: wait for the
// thread.
int ReadAhead::callerPage(int wanted)
{
    if (unclaimed(wanted))
        return m_readerBlock >= 0 && blockOf(wanted) != m_readerBlock ? wanted : 0;
    if (m_reading != wanted)
        return 0;
    const Claim claim = nextClaim(m_callerBlock, m_readerBlock);
    m_callerBlock = claim.block;
    return claim.page;
}

} // namespace tet
