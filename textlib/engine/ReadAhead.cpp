#include "ReadAhead.h"

#include "GlyphCollector.h"
#include "ParsedDocument.h"
#include "QuietContext.h"

#include <algorithm>
#include <memory>

namespace tet {
namespace {

// The thread's own MuPDF state; members in this order so that the parse is
// dropped before its context.
struct OwnParse {
    ContextPtr context;
    std::shared_ptr<ParsedDocument> parsed;
};

// An empty parse when the file no longer opens; its pages are then read
// directly, and those reads report the failure.
OwnParse openOwnParse(const std::string &path, const std::string &password)
{
    OwnParse own;
    own.context = newQuietContext();
    if (!own.context)
        return own;
    std::string ignored;
    own.parsed = ParsedDocument::open(own.context.get(), path, password, false, &ignored);
    return own;
}

} // namespace

ReadAhead::ReadAhead(std::string path, std::string password, int pageCount, int window)
    : path_(std::move(path)), password_(std::move(password)), pageCount_(pageCount), window_(window),
      first_(pageCount + 1), thread_(&ReadAhead::run, this)
{
}

ReadAhead::~ReadAhead()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::optional<ReadPage> ReadAhead::take(int pageNumber)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready_.contains(pageNumber) || !due(pageNumber); });
    std::optional<ReadPage> page;
    if (auto it = ready_.find(pageNumber); it != ready_.end())
        page = std::move(it->second);
    first_ = pageNumber + 1;
    std::erase_if(ready_, [&](const auto &entry) { return entry.first < first_ || entry.first >= first_ + window_; });
    lock.unlock();
    changed_.notify_all();
    return page;
}

// No exception may leave the thread: whatever stops it (no memory, no
// parse) leaves the remaining pages to direct reads.
void ReadAhead::run()
{
    try {
        OwnParse own = openOwnParse(path_, password_);
        if (own.parsed)
            readPages(own.context.get(), own.parsed->document());
    } catch (...) {
    }
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    changed_.notify_all();
}

void ReadAhead::readPages(fz_context *ctx, fz_document *doc)
{
    for (;;) {
        int page = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || wanted() != 0; });
            if (stopping_)
                return;
            page = wanted();
        }
        ReadPage read;
        read.text = collectPageText(ctx, doc, page, &read.error);
        {
            std::lock_guard lock(mutex_);
            if (page >= first_ && page < first_ + window_)
                ready_.emplace(page, std::move(read));
        }
        changed_.notify_all();
    }
}

// Whether the thread will read the page without being asked again.
bool ReadAhead::due(int pageNumber) const
{
    return running_ && pageNumber >= first_ && pageNumber < first_ + window_ && pageNumber <= pageCount_;
}

int ReadAhead::wanted() const
{
    const int last = std::min(pageCount_, first_ + window_ - 1);
    for (int page = first_; page <= last; ++page) {
        if (!ready_.contains(page))
            return page;
    }
    return 0;
}

} // namespace tet
