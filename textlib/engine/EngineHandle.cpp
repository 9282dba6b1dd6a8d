/*
 * Keeps the engine state behind integer document handles. Options are parsed anew on each call,
 * and each opened document gets an id that maps to its OpenDocument. Parses are shared through a
 * two-entry cache matched on path and password. Pages are read through pages_; when "tetml" was
 * given at open, each page's layout is analysed, fed to the parse's vocabulary and appended as
 * paragraphs to the TETML text, which page 0 with a "trailer" option ends. Failures return -1 or
 * null and leave their text in error_.
 */
#include "EngineHandle.h"

#include "OptionList.h"
#include "layout/Layout.h"

namespace tet {
namespace {

std::optional<OptionList> parseOptions(const char *optlist, std::string &error)
{
    // A null option list parses as an empty one.
    return OptionList::parse(optlist ? optlist : "", &error);
}

} // namespace

EngineHandle::EngineHandle() : ctx_(newQuietContext()) {}

// Handle-wide options are checked but have no effect: "searchpath" names
// character maps, and MuPDF carries its own.
void EngineHandle::setOption(const char *optlist)
{
    std::string error;
    // Only a parse failure is recorded; nothing reports it to the caller here.
    if (!parseOptions(optlist, error))
        error_ = error;
}

std::shared_ptr<ParsedDocument> EngineHandle::cachedOrParsed(const std::string &path, const std::string &password,
                                                             bool structureOnly)
{
    for (auto &entry : cache_) {
        // A structure-only request takes any entry for the same path and password, while a full
        // request needs one whose text is available; empty slots are skipped.
        if (entry && entry->matches(path, password) && (structureOnly || entry->textAvailable()))
            return entry;
    }
    auto parsed = ParsedDocument::open(ctx_.get(), path, password, structureOnly, &error_);
    if (parsed) {
        // The new parse goes to the front and the old front moves back, dropping the old second
        // entry; open documents still hold theirs through shared_ptr.
        cache_[1] = std::move(cache_[0]);
        cache_[0] = parsed;
    }
    return parsed;
}

int EngineHandle::openDocument(const std::string &path, const char *optlist)
{
    auto options = parseOptions(optlist, error_);
    if (!options)
        return -1;
    auto open = std::make_unique<OpenDocument>();
    // requiredmode "minimum" opens the structure only, which may leave the text unavailable.
    open->structureOnly = options->value("requiredmode") == "minimum";
    open->wantsTetml = options->has("tetml");
    open->parsed = cachedOrParsed(path, options->value("password"), open->structureOnly);
    if (!open->parsed)
        return -1;
    if (open->wantsTetml)
        open->tetml.begin(path, open->parsed->fileSize());
    // Ids only grow, so a closed document's id is never reused.
    int id = nextDocument_++;
    documents_.emplace(id, std::move(open));
    return id;
}

void EngineHandle::closeDocument(int doc)
{
    // An unknown id is ignored and sets no error.
    documents_.erase(doc);
}

OpenDocument *EngineHandle::find(int doc)
{
    auto it = documents_.find(doc);
    if (it == documents_.end()) {
        error_ = "Invalid document handle " + std::to_string(doc);
        return nullptr;
    }
    return it->second.get();
}

double EngineHandle::pcosNumber(int doc, const char *path)
{
    OpenDocument *open = find(doc);
    if (!open)
        return -1;
    // A null path becomes empty and falls through to the unknown-path error.
    const std::string query = path ? path : "";
    if (query == "length:pages")
        return open->parsed->pageCount(&error_);
    if (query == "encrypt/user")
        return open->parsed->needsUserPassword() ? 1 : 0;
    error_ = "Unknown pCOS path '" + query + "'";
    return -1;
}

bool EngineHandle::appendPage(OpenDocument &open, int pageNumber)
{
    int count = open.parsed->pageCount(&error_);
    // pageCount reports failure as a negative count with error_ set.
    if (count < 0)
        return false;
    // With 10 pages, page 11 fails with "Page number 11 out of range 1..10".
    if (pageNumber < 1 || pageNumber > count) {
        error_ = "Page number " + std::to_string(pageNumber) + " out of range 1.." + std::to_string(count);
        return false;
    }
    auto page = pages_.read(ctx_.get(), open.parsed, pageNumber, count, &error_);
    if (!page)
        return false;
    if (!open.wantsTetml)
        return true;
    layout::PageLayout analysed = layout::analysePage(*page);
    layout::Vocabulary &vocabulary = open.parsed->vocabulary();
    vocabulary.addPage(pageNumber, analysed);
    open.tetml.addPage(pageNumber, layout::paragraphTexts(analysed, vocabulary));
    return true;
}

int EngineHandle::processPage(int doc, int pageNumber, const char *optlist)
{
    OpenDocument *open = find(doc);
    if (!open)
        return -1;
    auto options = parseOptions(optlist, error_);
    if (!options)
        return -1;
    if (pageNumber == 0) {
        // The trailer is written at most once; later page-0 calls, and calls without TETML, still
        // return 1.
        if (open->wantsTetml && !open->tetmlFinished && options->value("tetml").find("trailer") != std::string::npos) {
            open->tetml.end();
            open->tetmlFinished = true;
        }
        return 1;
    }
    if (open->structureOnly && !open->parsed->textAvailable()) {
        error_ = "Page processing is not allowed: the document needs its password";
        return -1;
    }
    return appendPage(*open, pageNumber) ? 1 : -1;
}

const char *EngineHandle::xmlData(int doc, size_t *length)
{
    OpenDocument *open = find(doc);
    if (!open)
        return nullptr;
    if (!open->wantsTetml) {
        error_ = "The document was not opened for TETML output";
        return nullptr;
    }
    if (length)
        *length = open->tetml.text().size();
    // The pointer is into the document's TETML string, so a later page or trailer may move it.
    return open->tetml.text().c_str();
}

} // namespace tet
