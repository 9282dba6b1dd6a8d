#pragma once

#include "HeldParagraphs.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace nvpdf {

// The two forms of the output file.
enum class OutputForm {
    // EF BB BF, then UTF-8; the file behaves like a C runtime text-mode file,
    // so every line feed written (line ends and line feeds inside a
    // paragraph's text alike) is stored as CR LF.
    Utf8,
    // FF FE, then UTF-16 little-endian code units, stored untranslated; a line
    // end is 0D 00 0A 00, a line feed inside text stays the one unit 0A 00.
    Utf16Le,
};

// How a finished output file ended.
enum class FileState {
    Complete,     // every byte written reached the file
    Empty,        // not a byte reached the file
    WriteFailed,  // a write, flush or close failed after some bytes had
};

// The output text file of one getText call. It is written in binary mode and
// writes exactly the bytes of its form itself. Every write reports whether all
// of its bytes were accepted; nothing is retried, and the first failure is
// remembered for finish().
//
// A paragraph that may run on to the next page is held back, with the
// paragraphs written after it, until a paragraph of the next page goes on
// with it or that page ends; any other write (a page marker, a line of its
// own, an engine message, the end of the file) writes what is held first,
// so that held text only ever waits, in its order.
class TextFileWriter {
public:
    // Writes to an open file descriptor, which the writer then owns. Null
    // (with the descriptor closed) when it cannot be wrapped.
    static std::unique_ptr<TextFileWriter> create(int descriptor, OutputForm form);

    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    OutputForm form() const { return m_form; }

    bool writeByteOrderMark();
    // The page-marker line for page, then two line ends.
    bool writePageMarker(std::int32_t page);
    // One paragraph's text (UTF-8), then two line ends. When the text cannot
    // be written in full, nothing more is written for it (no line ends).
    bool writeParagraph(std::string_view utf8Text);
    // The same for a paragraph at a page break: held back when it may run
    // on, joined onto the paragraph held when it goes on with it.
    bool writeParagraph(std::string_view utf8Text, const PageBreakMark &mark);
    // Every paragraph of page is written: what is held for an earlier page,
    // which nothing on this page went on with, is written.
    bool endPage(std::int32_t page);
    // "NO XML Child!!!" and one line end.
    bool writeNoContentLine();
    // The engine's error text (UTF-8) with no line end.
    bool writeEngineMessage(std::string_view utf8Text);
    // Hands everything written so far to the operating system.
    bool flush();

    // Ends the file: flushes and closes it. Deleting or keeping it is up to
    // the caller. No fsync: it cost 6-22 ms a file here, several times the
    // budget of a conversion's overhead, and it guards only against power
    // loss; a killed process loses nothing that write() accepted.
    FileState finish();
    // The system's error number of the first failure; 0 when none.
    int failureError() const { return m_failureError; }

    // The marker text for page: 61 hyphens, "page N", 61 hyphens.
    static std::string pageMarkerText(std::int32_t page);
    static constexpr std::string_view noContentText = "NO XML Child!!!";

private:
    struct FileCloser {
        void operator()(std::FILE *file) const;
    };

    TextFileWriter(std::unique_ptr<std::FILE, FileCloser> file, OutputForm form);

    bool putBytes(const void *data, std::size_t size);
    bool putText(std::string_view utf8Text);
    bool putLineEnd();
    bool putParagraph(std::string_view utf8Text);
    bool writeHeld();
    void noteFailure();

    std::unique_ptr<std::FILE, FileCloser> m_file;
    OutputForm m_form;
    int m_failureError = 0;
    HeldParagraphs m_held;
};

} // namespace nvpdf
