#include "PagePrefetcher.h"

#include "GlyphCollector.h"

#include <atomic>
#include <system_error>
#include <thread>

namespace tet {
namespace {

// Pages read ahead and not yet taken: enough to cover a slow page, few
// enough that memory does not grow with the document.
constexpr int ReadAheadWindow = 3;

// Engine handles alive in this process. A batch that already keeps every
// core busy with handles of its own gains nothing from a second thread per
// handle, only its cost.
std::atomic<unsigned> liveHandles{0};

bool worthReadingAhead(int pageCount)
{
    return pageCount > 1 && 2 * liveHandles.load() <= std::thread::hardware_concurrency();
}

bool sameParse(const std::weak_ptr<ParsedDocument> &a, const std::shared_ptr<ParsedDocument> &b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

PagePrefetcher::PagePrefetcher()
{
    ++liveHandles;
}

PagePrefetcher::~PagePrefetcher()
{
    readAhead_.reset();
    --liveHandles;
}

std::optional<layout::PageText> PagePrefetcher::read(fz_context *ctx, const std::shared_ptr<ParsedDocument> &doc,
                                                     int pageNumber, int pageCount, std::string *error)
{
    follow(doc, pageCount);
    // The read-ahead parsed the file after `doc` did; while the file still
    // matches `doc`, both parses saw the same content.
    if (readAhead_ && doc->matches(doc->path(), doc->password())) {
        if (auto page = readAhead_->take(pageNumber)) {
            if (!page->text)
                *error = std::move(page->error);
            return std::move(page->text);
        }
    }
    return collectPageText(ctx, doc->document(), pageNumber, error);
}

void PagePrefetcher::follow(const std::shared_ptr<ParsedDocument> &doc, int pageCount)
{
    if (sameParse(doc_, doc))
        return;
    readAhead_.reset();
    doc_ = doc;
    if (!worthReadingAhead(pageCount))
        return;
    try {
        readAhead_ = std::make_unique<ReadAhead>(doc->path(), doc->password(), pageCount, ReadAheadWindow);
    } catch (const std::system_error &) {
        // No thread to be had: every page is read directly.
    }
}

} // namespace tet
