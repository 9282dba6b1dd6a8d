/*
 * Opens a PDF into a ParsedDocument only after checking that the path is a regular file with a PDF
 * header. It records a file stamp so a later open reuses the parse only while the file is
 * unchanged, and it settles the password before handing the parse out. The page count is computed
 * on first request, cached, and capped by the leaves the page tree really holds.
 */
#include "ParsedDocument.h"

#include "PageTree.h"

#include <mupdf/pdf.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tet {
namespace {

bool readStamp(const std::string &path, FileStamp &stamp, std::string *error)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *error = "Cannot open file '" + path + "': " + (errno ? std::strerror(errno) : "not a regular file");
        return false;
    }
    // Device, inode, size and modification time to the nanosecond make up the stamp; a difference
    // in any one of them makes matches() refuse the parse.
    stamp = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
             static_cast<unsigned long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
             static_cast<long long>(info.st_mtim.tv_nsec)};
    return true;
}

// A PDF announces itself with "%PDF-" within its first 1024 bytes; anything
// else is refused before the parser tries to "repair" it into a document.
bool hasPdfHeader(const std::string &path, std::string *error)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = "Cannot open file '" + path + "': " + std::strerror(errno);
        return false;
    }
    char head[1024];
    // A file shorter than the buffer is searched only over the bytes read; a 300-byte file is
    // searched over its 300 bytes.
    std::size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    if (std::string_view(head, got).find("%PDF-") == std::string_view::npos) {
        *error = "File '" + path + "' is not a PDF document";
        return false;
    }
    return true;
}

fz_document *parse(fz_context *ctx, const std::string &path, std::string *error)
{
    pdf_document *pdf = nullptr;
    fz_var(pdf);
    fz_try(ctx) pdf = pdf_open_document(ctx, path.c_str());
    fz_catch(ctx) {
        *error = std::string("Cannot open PDF document: ") + fz_caught_message(ctx);
        return nullptr;
    }
    // The PDF opener is called directly, so the fz_document is the embedded base of a
    // pdf_document, which pageCount converts back.
    return &pdf->super;
}

} // namespace

ParsedDocument::ParsedDocument(fz_context *ctx, fz_document *doc, std::string path, std::string password,
                               FileStamp stamp)
    : m_ctx(ctx), m_doc(doc), m_path(std::move(path)), m_password(std::move(password)), m_stamp(stamp)
{
}

ParsedDocument::~ParsedDocument()
{
    fz_drop_document(m_ctx, m_doc);
}

std::shared_ptr<ParsedDocument> ParsedDocument::open(fz_context *ctx, const std::string &path,
                                                     const std::string &password, bool structureOnly,
                                                     std::string *error)
{
    FileStamp stamp;
    if (!readStamp(path, stamp, error) || !hasPdfHeader(path, error))
        return nullptr;
    fz_document *doc = parse(ctx, path, error);
    if (!doc)
        return nullptr;
    // Wrapped before the password checks so that each failing return below drops the document
    // through the destructor.
    std::shared_ptr<ParsedDocument> parsed(new ParsedDocument(ctx, doc, path, password, stamp));
    int needs = 0, authenticated = 0;
    fz_var(needs);
    fz_var(authenticated);
    fz_try(ctx) {
        needs = fz_needs_password(ctx, doc);
        // A document that needs no password counts as authenticated; otherwise the given password,
        // possibly empty, is tried.
        authenticated = !needs || fz_authenticate_password(ctx, doc, password.c_str());
    }
    fz_catch(ctx) {
        *error = std::string("Cannot read encryption of PDF document: ") + fz_caught_message(ctx);
        return nullptr;
    }
    parsed->m_needsUserPassword = needs != 0;
    parsed->m_authenticated = authenticated != 0;
    // With structureOnly an unauthenticated parse is still returned, and textAvailable() then
    // reports false.
    if (!parsed->m_authenticated && !structureOnly) {
        *error = password.empty() ? "Document is protected by a password; a password is required to open it"
                                  : "The password is not correct for this document";
        return nullptr;
    }
    return parsed;
}

bool ParsedDocument::matches(const std::string &path, const std::string &password) const
{
    if (path != m_path || password != m_password)
        return false;
    FileStamp now;
    std::string ignored;
    // Matching path and password are not enough: the file is stat'ed again and must carry the
    // stamp taken at open.
    return readStamp(path, now, &ignored) && now == m_stamp;
}

int ParsedDocument::pageCount(std::string *error)
{
    // Only a success is cached, so a failed count is tried again on the next call.
    if (m_pageCount >= 0)
        return m_pageCount;
    int count = -1;
    fz_var(count);
    // This is the count the tree claims; a claimed 500 over 12 reachable page objects ends as 12.
    fz_try(m_ctx) count = fz_count_pages(m_ctx, m_doc);
    fz_catch(m_ctx) {
        *error = std::string("Cannot count the pages: ") + fz_caught_message(m_ctx);
        return -1;
    }
    // The tree's own count may claim pages that are not there; only pages
    // the tree really holds are walked.
    m_pageCount = std::min(count, countPageTreeLeaves(m_ctx, pdf_document_from_fz_document(m_ctx, m_doc), count));
    return m_pageCount;
}

} // namespace tet
