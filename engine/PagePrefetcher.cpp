#include "PagePrefetcher.h"

#include "CoreShare.h"

#include <atomic>
#include <system_error>

namespace tet {
namespace {

// Pages read ahead and not yet taken: a block for each side, which is also
// enough that a run of pages slow to lay out does not stop the thread (3
// pages left it waiting often enough to cost 5-8 % of the wall time on long
// manuals); bounded, so that memory does not grow with the document.
constexpr int ReadAheadWindow = 2 * ReadAhead::BlockPages;

// Pages read between two looks at whether a read-ahead pays: often enough to
// take up a core that fell idle soon, seldom enough that a short dip in the
// load does not start and stop threads.
constexpr int ReviewInterval = 16;

// Time without a read-ahead after one that ran without a core of its own:
// the load that took the cores seldom ends at once, and each start costs a
// thread and a parse.
constexpr std::chrono::seconds RetryAfter{1};

// Threads of this process that read pages: one per engine handle and one
// per read-ahead. A read-ahead pays only on a core that would otherwise
// idle: a batch with a handle per core gains nothing from it but its cost,
// while the last long document of such a batch gains it once the others
// are done.
std::atomic<unsigned> pageReaders{0};

bool coreToSpare()
{
    return pageReaders.load() < machineCores();
}

bool coresOverbooked()
{
    return pageReaders.load() > machineCores();
}

bool sameParse(const std::weak_ptr<ParsedDocument> &a, const std::shared_ptr<ParsedDocument> &b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

PagePrefetcher::PagePrefetcher(PageLimits &limits) : m_limits(limits)
{
    ++pageReaders;
}

PagePrefetcher::~PagePrefetcher()
{
    stopReadAhead();
    --pageReaders;
}

std::optional<layout::PageText> PagePrefetcher::read(fz_context *ctx, const std::shared_ptr<ParsedDocument> &doc,
                                                     int pageNumber, int pageCount, std::string *error,
                                                     const OcrOptions &ocr, bool *recognised)
{
    bool ignored = false;
    if (!recognised)
        recognised = &ignored;
    follow(doc, ocr);
    review(doc, pageNumber, pageCount);
    const auto readHere = [&](int page) {
        ReadPage read;
        read.text = m_direct->read(ctx, doc->document(), page, &read.error, &read.recognised);
        return read;
    };
    // The read-ahead parsed the file after `doc` did; while the file still
    // matches `doc`, both parses saw the same content.
    std::optional<ReadPage> page;
    if (m_readAhead && doc->matches(doc->path(), doc->password()))
        page = m_readAhead->take(pageNumber, readHere);
    if (!page)
        page = readHere(pageNumber);
    if (!page->text)
        *error = std::move(page->error);
    *recognised = page->recognised;
    return std::move(page->text);
}

void PagePrefetcher::setCancelFlag(const std::int32_t *flag)
{
    if (flag == m_cancelFlag)
        return;
    stopReadAhead();
    m_direct.reset();
    m_cancelFlag = flag;
}

bool PagePrefetcher::readingAhead() const
{
    return m_readAhead != nullptr;
}

void PagePrefetcher::follow(const std::shared_ptr<ParsedDocument> &doc, const OcrOptions &ocr)
{
    const bool sameOcr = m_direct && m_direct->options() == ocr;
    if (sameOcr && sameParse(m_doc, doc))
        return;
    stopReadAhead();
    if (!sameOcr)
        m_direct = std::make_unique<PageTextSource>(ocr, Cancellation(m_cancelFlag, nullptr), m_limits);
    m_doc = doc;
    m_readsUntilReview = 0;
}

void PagePrefetcher::review(const std::shared_ptr<ParsedDocument> &doc, int pageNumber, int pageCount)
{
    if (m_readsUntilReview-- > 0)
        return;
    m_readsUntilReview = ReviewInterval - 1;
    const bool allowed = m_limits.readAheadAllowed();
    if (m_readAhead && (coresOverbooked() || !allowed)) {
        stopReadAhead();
    } else if (m_readAhead && !readAheadGetsACore()) {
        stopReadAhead();
        m_noReadAheadUntil = std::chrono::steady_clock::now() + RetryAfter;
    } else if (!m_readAhead && allowed && pageNumber < pageCount && coreToSpare()
               && std::chrono::steady_clock::now() >= m_noReadAheadUntil) {
        startReadAhead(doc, pageCount);
    }
}

// Judged over at least MinJudgedSeconds of wall time: over fewer pages the
// start of the thread and the pages in hand would decide.
bool PagePrefetcher::readAheadGetsACore()
{
    const auto now = std::chrono::steady_clock::now();
    const double wall = std::chrono::duration<double>(now - m_judgedAt).count();
    if (wall < MinJudgedSeconds)
        return true;
    const double cpu = callerCpuSeconds() + m_readAhead->cpuSeconds();
    const bool gets = secondThreadGetsACore(cpu - m_cpuWhenJudged, wall);
    m_judgedAt = now;
    m_cpuWhenJudged = cpu;
    return gets;
}

void PagePrefetcher::startReadAhead(const std::shared_ptr<ParsedDocument> &doc, int pageCount)
{
    try {
        m_readAhead = std::make_unique<ReadAhead>(doc->path(), doc->password(), pageCount, ReadAheadWindow, m_limits,
                                                  m_direct->options(), m_cancelFlag);
        ++pageReaders;
        m_judgedAt = std::chrono::steady_clock::now();
        m_cpuWhenJudged = callerCpuSeconds();
    } catch (const std::system_error &) {
        // No thread to be had: the pages are read directly.
    }
}

void PagePrefetcher::stopReadAhead()
{
    if (!m_readAhead)
        return;
    m_readAhead.reset();
    --pageReaders;
}

} // namespace tet
