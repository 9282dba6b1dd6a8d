#pragma once

#include "layout/PageBreaks.h"
#include "layout/Vocabulary.h"

#include <mupdf/fitz.h>

#include <memory>
#include <set>
#include <string>

namespace tet {

// Identifies a file's content as it was when parsed, so a cached parse is
// reused only while the file is unchanged.
struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const FileStamp &) const = default;
};

// A parsed PDF owned by one engine context. Opening it with a password that
// does not authenticate fails, unless only the document's structure is wanted
// (queries without page text).
class ParsedDocument {
public:
    ~ParsedDocument();
    ParsedDocument(const ParsedDocument &) = delete;
    ParsedDocument &operator=(const ParsedDocument &) = delete;

    // nullptr with *error set when the file is missing, unreadable, not a PDF
    // or damaged beyond repair, or when the password does not open it and
    // structureOnly is false.
    static std::shared_ptr<ParsedDocument> open(fz_context *ctx, const std::string &path,
                                                const std::string &password, bool structureOnly,
                                                std::string *error);

    // True when this parse can serve an open of path with password.
    bool matches(const std::string &path, const std::string &password) const;

    fz_document *document() const { return m_doc; }
    const std::string &path() const { return m_path; }
    const std::string &password() const { return m_password; }
    long long fileSize() const { return static_cast<long long>(m_stamp.size); }
    bool needsUserPassword() const { return m_needsUserPassword; }
    bool textAvailable() const { return m_authenticated; }
    // -1 with *error set when the page tree cannot be read.
    int pageCount(std::string *error);
    // The words of the pages laid out so far, kept with the parse so that
    // every reopen of the document adds to the same evidence.
    layout::Vocabulary &vocabulary() { return m_vocabulary; }
    // The end of the page laid out last, for the same reason.
    layout::PageBreaks &pageBreaks() { return m_pageBreaks; }
    // The pages whose text came from recognising their image, kept for the
    // same reason.
    std::set<int> &recognisedPages() { return m_recognisedPages; }

private:
    ParsedDocument(fz_context *ctx, fz_document *doc, std::string path, std::string password, FileStamp stamp);

    fz_context *m_ctx;
    fz_document *m_doc;
    std::string m_path;
    std::string m_password;
    FileStamp m_stamp;
    bool m_needsUserPassword = false;
    bool m_authenticated = false;
    int m_pageCount = -1;
    layout::Vocabulary m_vocabulary;
    layout::PageBreaks m_pageBreaks;
    std::set<int> m_recognisedPages;
};

} // namespace tet
