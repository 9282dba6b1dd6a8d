#pragma once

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

// The output text file of one getText call. It is opened in binary mode and
// writes exactly the bytes of its form itself. Every write reports whether all
// of its bytes were accepted; nothing is retried.
class TextFileWriter {
public:
    // Creates (or truncates) the file at path, given as bytes (the locale's
    // narrow encoding). Other processes may open it while it is written.
    // Null when it cannot be created.
    static std::unique_ptr<TextFileWriter> create(const char *path, OutputForm form);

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
    // "NO XML Child!!!" and one line end.
    bool writeNoContentLine();
    // The engine's error text (UTF-8) with no line end.
    bool writeEngineMessage(std::string_view utf8Text);
    // Hands everything written so far to the operating system.
    bool flush();

    // Ends the file: flushes it and takes its length. A zero length closes
    // and deletes the file and gives false; otherwise the file is closed and
    // kept, and the result is true. A path that is not a regular file (a
    // device, a pipe) is never deleted; its length counts as zero only when
    // writing to it failed.
    bool finish();

    // The marker text for page: 61 hyphens, "page N", 61 hyphens.
    static std::string pageMarkerText(std::int32_t page);
    static constexpr std::string_view noContentText = "NO XML Child!!!";

private:
    struct FileCloser {
        void operator()(std::FILE *file) const;
    };

    TextFileWriter(std::unique_ptr<std::FILE, FileCloser> file, std::string path, OutputForm form);

    bool putBytes(const void *data, std::size_t size);
    bool putText(std::string_view utf8Text);
    bool putLineEnd();

    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::string m_path;
    OutputForm m_form;
    bool m_writeFailed = false;
    std::uint64_t m_bytesAccepted = 0;
};

} // namespace nvpdf
