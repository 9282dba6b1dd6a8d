#include "TextFileWriter.h"

#include <utf8cpp/utf8.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <iterator>
#include <string>

namespace nvpdf {
namespace {

constexpr std::string_view kHyphens = "-------------------------------------------------------------";
static_assert(kHyphens.size() == 61);

constexpr std::array<unsigned char, 3> kUtf8Bom = {0xEF, 0xBB, 0xBF};
constexpr std::array<unsigned char, 2> kUtf16Bom = {0xFF, 0xFE};
constexpr std::array<unsigned char, 2> kUtf8LineEnd = {0x0D, 0x0A};
constexpr std::array<unsigned char, 4> kUtf16LineEnd = {0x0D, 0x00, 0x0A, 0x00};

// UTF-8 to UTF-16LE bytes. Ill-formed sequences become U+FFFD, as a
// flagless system conversion does.
std::string utf16LeBytes(std::string_view utf8Text)
{
    std::string valid;
    valid.reserve(utf8Text.size());
    utf8::replace_invalid(utf8Text.begin(), utf8Text.end(), std::back_inserter(valid));
    std::u16string units;
    units.reserve(valid.size());
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

void TextFileWriter::FileCloser::operator()(std::FILE *file) const
{
    std::fclose(file);
}

std::unique_ptr<TextFileWriter> TextFileWriter::create(int descriptor, OutputForm form)
{
    // "b": no translation by the C library.
    std::unique_ptr<std::FILE, FileCloser> file(descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr);
    if (!file) {
        if (descriptor >= 0)
            ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<TextFileWriter>(new TextFileWriter(std::move(file), form));
}

TextFileWriter::TextFileWriter(std::unique_ptr<std::FILE, FileCloser> file, OutputForm form)
    : m_file(std::move(file)), m_form(form)
{
}

TextFileWriter::~TextFileWriter() = default;

bool TextFileWriter::putBytes(const void *data, std::size_t size)
{
    // Once finish has released the stream, every write answers false without noting a failure.
    if (!m_file)
        return false;
    if (size == 0)
        return true;
    if (std::fwrite(data, 1, size, m_file.get()) != size) {
        noteFailure();
        return false;
    }
    return true;
}

void TextFileWriter::noteFailure()
{
    // Only the first failure is kept. A zero errno falls back to EIO, so any failure leaves a
    // nonzero value for finish to see.
    if (m_failureError == 0)
        m_failureError = errno != 0 ? errno : EIO;
}

bool TextFileWriter::putLineEnd()
{
    if (m_form == OutputForm::Utf8)
        return putBytes(kUtf8LineEnd.data(), kUtf8LineEnd.size());
    return putBytes(kUtf16LineEnd.data(), kUtf16LineEnd.size());
}

bool TextFileWriter::putText(std::string_view utf8Text)
{
    if (m_form == OutputForm::Utf16Le) {
        std::string bytes = utf16LeBytes(utf8Text);
        return putBytes(bytes.data(), bytes.size());
    }
    // Text mode: each line feed goes to the file as CR LF.
    while (!utf8Text.empty()) {
        std::size_t lineFeed = utf8Text.find('\n');
        if (lineFeed == std::string_view::npos)
            return putBytes(utf8Text.data(), utf8Text.size());
        // A line feed inside the text becomes the form's line end. For example, "a\nb" goes out as
        // "a", CR LF, "b". A trailing line feed leaves an empty rest, which ends the loop.
        if (!putBytes(utf8Text.data(), lineFeed) || !putLineEnd())
            return false;
        utf8Text.remove_prefix(lineFeed + 1);
    }
    return true;
}

bool TextFileWriter::writeByteOrderMark()
{
    if (m_form == OutputForm::Utf8)
        return putBytes(kUtf8Bom.data(), kUtf8Bom.size());
    return putBytes(kUtf16Bom.data(), kUtf16Bom.size());
}

// The marker for page 7 is 61 hyphens, "page 7" and 61 hyphens; its caller adds two line ends. The
// reserve leaves room for the page number's digits.
std::string TextFileWriter::pageMarkerText(std::int32_t page)
{
    std::string marker;
    marker.reserve(2 * kHyphens.size() + 16);
    marker += kHyphens;
    marker += "page ";
    marker += std::to_string(page);
    marker += kHyphens;
    return marker;
}

bool TextFileWriter::writePageMarker(std::int32_t page)
{
    // Held paragraphs go out before the marker, so text held from an earlier page stays ahead of
    // it. Their result is folded in last, so a failed held write does not stop the marker.
    const bool held = writeHeld();
    return putText(pageMarkerText(page)) && putLineEnd() && putLineEnd() && held;
}

bool TextFileWriter::putParagraph(std::string_view utf8Text)
{
    return putText(utf8Text) && putLineEnd() && putLineEnd();
}

bool TextFileWriter::writeHeld()
{
    bool written = true;
    for (const std::string &text : m_held.release())
        written = putParagraph(text) && written;
    return written;
}

bool TextFileWriter::writeParagraph(std::string_view utf8Text)
{
    // While anything is held, an unmarked paragraph queues behind it instead of overtaking it in
    // the file.
    if (m_held.empty())
        return putParagraph(utf8Text);
    m_held.add(std::string(utf8Text));
    return true;
}

bool TextFileWriter::writeParagraph(std::string_view utf8Text, const PageBreakMark &mark)
{
    // A continuing paragraph is joined only when the held text accepts its page. If the joined
    // paragraph runs on again, it stays held for the next page; otherwise it is written out now.
    if (mark.continues && m_held.joinsOnto(mark.page)) {
        m_held.join(mark.page, utf8Text, *mark.continues);
        return mark.runsOn || writeHeld();
    }
    if (!mark.runsOn)
        return writeParagraph(utf8Text);
    // A run-on paragraph that joins nothing first flushes whatever is held, then waits alone,
    // keyed by its page.
    const bool written = writeHeld();
    m_held.hold(mark.page, std::string(utf8Text));
    return written;
}

bool TextFileWriter::endPage(std::int32_t page)
{
    // Held text survives the end of its own page, where it waits for the next page's continuation;
    // the end of any other page writes it. For example, text held on page 3 is kept by endPage(3)
    // and written by endPage(4).
    return m_held.empty() || m_held.page() == page || writeHeld();
}

bool TextFileWriter::writeNoContentLine()
{
    const bool held = writeHeld();
    // This line gets a single line end, where a paragraph gets two.
    return putText(noContentText) && putLineEnd() && held;
}

bool TextFileWriter::writeEngineMessage(std::string_view utf8Text)
{
    const bool held = writeHeld();
    // The engine's message is written with no line end.
    return putText(utf8Text) && held;
}

bool TextFileWriter::flush()
{
    if (!m_file)
        return false;
    if (std::fflush(m_file.get()) != 0) {
        noteFailure();
        return false;
    }
    return true;
}

FileState TextFileWriter::finish()
{
    if (!m_file)
        return FileState::WriteFailed;
    // Anything still held is written before the size check. The results are ignored here because
    // any failure is already kept by noteFailure.
    writeHeld();
    flush();
    struct stat written {};
    // The size is read before closing; a failed fstat counts as not empty. An empty file answers
    // Empty even when a write failure was noted.
    const bool empty = ::fstat(fileno(m_file.get()), &written) == 0 && written.st_size == 0;
    // release hands the stream to fclose, so the deleter does not close it a second time.
    if (std::fclose(m_file.release()) != 0)
        noteFailure();
    if (empty)
        return FileState::Empty;
    return m_failureError == 0 ? FileState::Complete : FileState::WriteFailed;
}

} // namespace nvpdf
