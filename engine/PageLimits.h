#pragma once

#include "MemoryBudget.h"
#include "PageWatchdog.h"
#include "layout/PageText.h"

#include <mupdf/fitz.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace tet {

class OptionList;

// The bounds on one engine handle's work, so that a hostile document costs
// a failed page, not the machine: the memory its MuPDF contexts may hold
// (open option "maxmemory") and the time one page may take to interpret
// ("pagetimeout"); and whether it may read pages ahead on a second thread
// ("readahead=false" keeps it to the caller's thread, for a caller that
// runs one process per core itself). Each open sets all three; a key left
// out sets its default.
class PageLimits {
public:
    static constexpr std::chrono::milliseconds kDefaultPageTime{60000};

    // False with *error set when a value is malformed; nothing changes then.
    bool apply(const OptionList &options, std::string *error);

    MemoryBudget &memory() { return m_memory; }
    bool readAheadAllowed() const { return m_readAhead.load(std::memory_order_relaxed); }

    // The glyph collector's read of a page, failing with a reason when the
    // page met either limit. ctx must be made with a MemoryAccount of
    // memory() for the memory limit to be told apart from other failures.
    std::optional<layout::PageText> readPage(fz_context *ctx, fz_document *doc, int pageNumber,
                                             std::string *error);

private:
    MemoryBudget m_memory;
    PageWatchdog m_watchdog;
    std::atomic<std::chrono::milliseconds::rep> m_pageTime{kDefaultPageTime.count()};
    std::atomic<bool> m_readAhead{true};
};

} // namespace tet
