/*
 * Holds the state behind one TET handle. Each call parses its option list, and errors are left in
 * m_error with a -1 or nullptr result. An open checks limits and OCR models, then gets a parse
 * from the two-slot cache. It files the parse under a new document number, with a TETML writer
 * when asked. processPage reads a page through the prefetcher, and for TETML it analyses the
 * layout, feeds the document's vocabulary and page-break marks, and appends paragraphs. pcosNumber
 * answers three fixed paths.
 */
#include "EngineHandle.h"

#include "OptionList.h"
#include "layout/Layout.h"
#include "ocr/LanguageData.h"

namespace tet {
namespace {

std::optional<OptionList> parseOptions(const char *optlist, std::string &error)
{
    // A null option list is parsed as an empty one.
    return OptionList::parse(optlist ? optlist : "", &error);
}

// The OCR options of an open; when they may call for recognition, their
// models must be installed, so that a missing one fails the open with a
// clear text instead of leaving scanned pages empty.
std::optional<OcrOptions> ocrOptions(const OptionList &options, std::string &error)
{
    auto ocr = OcrOptions::from(options, &error);
    // With mode Never no models are looked up, so an open with OCR switched off succeeds without
    // any installed model.
    if (ocr && ocr->mode != OcrMode::Never && !modelFolderFor(ocr->modelsNeeded(), installedModelFolders(), &error))
        return std::nullopt;
    return ocr;
}

} // namespace

// valid() later reports whether this produced a context.
EngineHandle::EngineHandle() : m_ctx(newQuietContext(m_account.allocator())) {}

// Handle-wide options are checked but have no effect: "searchpath" names
// character maps, and MuPDF carries its own.
void EngineHandle::setOption(const char *optlist)
{
    std::string error;
    // A successful parse leaves any earlier error text in place.
    if (!parseOptions(optlist, error))
        m_error = error;
}

std::shared_ptr<ParsedDocument> EngineHandle::cachedOrParsed(const std::string &path, const std::string &password,
                                                             bool structureOnly)
{
    for (auto &entry : m_cache) {
        // Slots may be empty. A structure-only open takes any matching parse, while a full open
        // needs one whose text is available.
        if (entry && entry->matches(path, password) && (structureOnly || entry->textAvailable()))
            return entry;
    }
    auto parsed = ParsedDocument::open(m_ctx.get(), path, password, structureOnly, &m_error);
    if (parsed) {
        // The new parse goes on top and the older slot drops out. With [A, B] cached, parsing C
        // gives [C, A]; B survives only while some open document still holds it.
        m_cache[1] = std::move(m_cache[0]);
        m_cache[0] = parsed;
    }
    return parsed;
}

int EngineHandle::openDocument(const std::string &path, const char *optlist)
{
    auto options = parseOptions(optlist, m_error);
    if (!options || !m_limits.apply(*options, &m_error))
        return -1;
    auto ocr = ocrOptions(*options, m_error);
    if (!ocr)
        return -1;
    auto open = std::make_unique<OpenDocument>();
    open->ocr = std::move(*ocr);
    // Only requiredmode=minimum makes a structure-only open.
    open->structureOnly = options->value("requiredmode") == "minimum";
    open->wantsTetml = options->has("tetml");
    open->parsed = cachedOrParsed(path, options->value("password"), open->structureOnly);
    if (!open->parsed)
        return -1;
    if (open->wantsTetml)
        open->tetml.begin(path, open->parsed->fileSize());
    // Numbers start at 0 and only grow, so a closed document's number is never handed out again on
    // this handle.
    int id = m_nextDocument++;
    m_documents.emplace(id, std::move(open));
    return id;
}

void EngineHandle::closeDocument(int doc)
{
    // Erasing an unknown number does nothing; the parse may live on in the cache.
    m_documents.erase(doc);
}

OpenDocument *EngineHandle::find(int doc)
{
    auto it = m_documents.find(doc);
    if (it == m_documents.end()) {
        m_error = "Invalid document handle " + std::to_string(doc);
        return nullptr;
    }
    return it->second.get();
}

double EngineHandle::pcosNumber(int doc, const char *path)
{
    OpenDocument *open = find(doc);
    if (!open)
        return -1;
    const std::string query = path ? path : "";
    if (query == "length:pages")
        return open->parsed->pageCount(&m_error);
    if (query == "encrypt/user")
        return open->parsed->needsUserPassword() ? 1 : 0;
    if (query == "ocr:pages")
        return static_cast<double>(open->parsed->recognisedPages().size());
    m_error = "Unknown pCOS path '" + query + "'";
    return -1;
}

bool EngineHandle::appendPage(OpenDocument &open, int pageNumber)
{
    int count = open.parsed->pageCount(&m_error);
    // A negative count means pageCount failed and has already written m_error.
    if (count < 0)
        return false;
    if (pageNumber < 1 || pageNumber > count) {
        // For example, page 11 of 10 gives "Page number 11 out of range 1..10".
        m_error = "Page number " + std::to_string(pageNumber) + " out of range 1.." + std::to_string(count);
        return false;
    }
    bool recognised = false;
    auto page = m_pages.read(m_ctx.get(), open.parsed, pageNumber, count, &m_error, open.ocr, &recognised);
    // Recorded before the failure check, so a page that needed OCR counts for "ocr:pages" even
    // when its read then fails.
    if (recognised)
        open.parsed->recognisedPages().insert(pageNumber);
    if (!page)
        return false;
    if (!open.wantsTetml)
        return true;
    layout::PageLayout analysed = layout::analysePage(*page);
    layout::Vocabulary &vocabulary = open.parsed->vocabulary();
    // The vocabulary takes this page before mark and paragraphTexts read it.
    vocabulary.addPage(pageNumber, analysed);
    const layout::PageBreakMarks marks = open.parsed->pageBreaks().mark(pageNumber, analysed, vocabulary);
    open.tetml.addPage(pageNumber, layout::paragraphTexts(analysed, vocabulary), {recognised, page->showsImages},
                       marks);
    return true;
}

int EngineHandle::processPage(int doc, int pageNumber, const char *optlist)
{
    OpenDocument *open = find(doc);
    if (!open)
        return -1;
    auto options = parseOptions(optlist, m_error);
    if (!options)
        return -1;
    if (pageNumber == 0) {
        // Page 0 only closes the TETML, once, and only when the tetml option mentions "trailer".
        // Otherwise it succeeds without doing anything.
        if (open->wantsTetml && !open->tetmlFinished && options->value("tetml").find("trailer") != std::string::npos) {
            open->tetml.end();
            open->tetmlFinished = true;
        }
        return 1;
    }
    // An open that parsed only the structure, of a document whose text needs the password, may not
    // read pages.
    if (open->structureOnly && !open->parsed->textAvailable()) {
        m_error = "Page processing is not allowed: the document needs its password";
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
        m_error = "The document was not opened for TETML output";
        return nullptr;
    }
    // The length is optional; a null pointer skips it.
    if (length)
        *length = open->tetml.text().size();
    return open->tetml.text().c_str();
}

} // namespace tet
