/*
 * Holds the page limits of a handle and reads one page under them. apply parses the maxmemory,
 * pagetimeout and readahead options and stores them only when all three are valid. readPage runs
 * collectPageText with a cookie the watchdog can abort, then turns an abort or a refused
 * allocation into an error that names the limit.
 */
#include "PageLimits.h"

#include "GlyphCollector.h"
#include "LimitOptions.h"
#include "MemoryAccount.h"
#include "OptionList.h"

#include <cstdio>

namespace tet {
namespace {

// Keeps a cookie under the watchdog for the lifetime of the object.
class Watched {
public:
    // A zero allowance leaves the cookie unwatched, so pagetimeout=0 sets no time limit.
    Watched(PageWatchdog &watchdog, fz_cookie *cookie, std::chrono::milliseconds allowed)
        : m_watchdog(allowed.count() > 0 ? &watchdog : nullptr), m_cookie(cookie)
    {
        if (m_watchdog)
            m_watchdog->watch(cookie, PageWatchdog::Clock::now() + allowed);
    }
    ~Watched()
    {
        if (m_watchdog)
            m_watchdog->unwatch(m_cookie);
    }
    Watched(const Watched &) = delete;
    Watched &operator=(const Watched &) = delete;

private:
    PageWatchdog *m_watchdog;
    fz_cookie *m_cookie;
};

std::string seconds(std::chrono::milliseconds time)
{
    char text[32];
    // %g drops trailing zeros, so 500 ms reads as "0.5 s".
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(time.count()) / 1000.0);
    return text;
}

std::string mebibytes(std::size_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

} // namespace

bool PageLimits::apply(const OptionList &options, std::string *error)
{
    std::optional<std::size_t> cap = MemoryBudget::kDefaultCap;
    if (options.has("maxmemory"))
        cap = parseByteCount(options.value("maxmemory"));
    std::optional<std::chrono::milliseconds> pageTime = kDefaultPageTime;
    if (options.has("pagetimeout"))
        pageTime = parseSeconds(options.value("pagetimeout"));
    const std::string readAhead = options.has("readahead") ? options.value("readahead") : "true";
    // Nothing is stored unless every option parses, so a bad option leaves all the earlier limits
    // in place.
    if (!cap || !pageTime || (readAhead != "true" && readAhead != "false")) {
        *error = !cap        ? "Option maxmemory needs a byte count such as 512M or 2G"
                 : !pageTime ? "Option pagetimeout needs seconds such as 60 or 0.5"
                             : "Option readahead must be true or false";
        return false;
    }
    m_memory.setCap(*cap);
    m_pageTime.store(pageTime->count(), std::memory_order_relaxed);
    m_readAhead.store(readAhead == "true", std::memory_order_relaxed);
    return true;
}

std::optional<layout::PageText> PageLimits::readPage(fz_context *ctx, fz_document *doc, int pageNumber,
                                                     std::string *error)
{
    // The limit is read once, so a concurrent apply cannot change it partway through this page.
    const std::chrono::milliseconds allowed(m_pageTime.load(std::memory_order_relaxed));
    const MemoryAccount *account = MemoryAccount::of(ctx);
    // Refusals accumulate on the context, so only an increase during this read counts against the
    // page; a context without an account skips the memory check.
    const std::uint64_t refusalsBefore = account ? account->refusals() : 0;
    fz_cookie cookie{};
    std::optional<layout::PageText> page;
    {
        Watched watched(m_watchdog, &cookie, allowed);
        page = collectPageText(ctx, doc, pageNumber, &cookie, error);
    }
    const std::string which = "Page " + std::to_string(pageNumber);
    // An abort is reported ahead of any memory error, because the page was cut short.
    if (__atomic_load_n(&cookie.abort, __ATOMIC_RELAXED) != 0) {
        *error = which + " took longer than the limit of " + seconds(allowed);
        return std::nullopt;
    }
    // A refused block that MuPDF got past by emptying its caches is no
    // failure; one that cost the page an error or its whole read is.
    if (account && account->refusals() != refusalsBefore && (!page || cookie.errors > 0)) {
        *error = which + " needs more memory than the limit of " + mebibytes(m_memory.cap());
        return std::nullopt;
    }
    return page;
}

} // namespace tet
