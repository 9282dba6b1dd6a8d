#pragma once

#include "MemoryAccount.h"
#include "PageLimits.h"
#include "PagePrefetcher.h"
#include "ParsedDocument.h"
#include "QuietContext.h"
#include "TetmlWriter.h"
#include "ocr/OcrOptions.h"

#include <mupdf/fitz.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace tet {

// One open document on a handle: a parse shared with the handle's cache, and
// the TETML built for it when the open asked for TETML.
struct OpenDocument {
    std::shared_ptr<ParsedDocument> parsed;
    bool structureOnly = false;
    bool wantsTetml = false;
    bool tetmlFinished = false;
    TetmlWriter tetml;
    OcrOptions ocr;
};

// The state behind a TET handle. Every method reports failure through its
// return value and errorText(); nothing throws across the C API.
class EngineHandle {
public:
    EngineHandle();
    EngineHandle(const EngineHandle &) = delete;
    EngineHandle &operator=(const EngineHandle &) = delete;

    bool valid() const { return m_ctx != nullptr; }

    void setOption(const char *optlist);
    void setCancelFlag(const std::int32_t *flag) { m_pages.setCancelFlag(flag); }
    int openDocument(const std::string &path, const char *optlist);
    void closeDocument(int doc);
    double pcosNumber(int doc, const char *path);
    int processPage(int doc, int pageNumber, const char *optlist);
    const char *xmlData(int doc, size_t *length);

    const std::string &errorText() const { return m_error; }
    void setError(std::string text) { m_error = std::move(text); }

private:
    OpenDocument *find(int doc);
    std::shared_ptr<ParsedDocument> cachedOrParsed(const std::string &path, const std::string &password,
                                                   bool structureOnly);
    bool appendPage(OpenDocument &open, int pageNumber);

    // The limits and the allocator first: the context allocates through them
    // until it is dropped.
    PageLimits m_limits;
    MemoryAccount m_account{m_limits.memory()};
    // Declared before the rest so that everything parsed with it is released
    // before it.
    ContextPtr m_ctx;
    std::string m_error;
    std::map<int, std::unique_ptr<OpenDocument>> m_documents;
    int m_nextDocument = 0;
    // The last parses, kept after their documents close, so that reopening an
    // unchanged file for every page costs a lookup instead of a parse.
    std::shared_ptr<ParsedDocument> m_cache[2];
    PagePrefetcher m_pages{m_limits};
};

} // namespace tet
