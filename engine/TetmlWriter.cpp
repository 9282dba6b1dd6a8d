/*
 * Builds TETML text in one growing string. begin opens the TET, Document and Pages elements, each
 * addPage appends one Page element with its paragraphs as Para/Text, and end closes the three open
 * elements. Calls must therefore run begin, then addPage any number of times, then end, before
 * text() holds a complete document. All file names and paragraph text pass through appendEscaped,
 * which escapes the markup characters and drops bytes and code points that would make the XML
 * ill-formed.
 */
#include "TetmlWriter.h"

namespace tet {
namespace {

// Length of the UTF-8 sequence at s[0] and its code point; 0 when invalid.
std::size_t decodeUtf8(std::string_view s, char32_t &cp)
{
    unsigned char c = s[0];
    // The sequence length comes from the lead byte's high bits: 0xxxxxxx gives 1, 110xxxxx gives
    // 2, 1110xxxx gives 3 and 11110xxx gives 4; continuation bytes and bytes from 0xF8 up give 0.
    // For example, 0xC3 >> 5 is 6, so that sequence is two bytes.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || len > s.size())
        return 0;
    // Keeps only the payload bits of the lead byte: 0x7F >> 2 is 0x1F for two bytes, 0x0F for
    // three and 0x07 for four.
    cp = len == 1 ? c : c & (0x7F >> len);
    for (std::size_t i = 1; i < len; ++i) {
        unsigned char t = s[i];
        if ((t & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (t & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates; for example, 0xC0 0x80 decodes
    // to 0, which is below the two-byte minimum of 0x80. Entries 0 and 1 are never read for a
    // valid length.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

const char *continuesValue(layout::LineBreak join)
{
    switch (join) {
    case layout::LineBreak::Blank: return "blank";
    case layout::LineBreak::Close: return "close";
    case layout::LineBreak::DropLast: return "dehyphenate";
    }
    // Reached only for a value outside the enum's three cases, which falls back to a blank.
    return "blank";
}

bool allowedInXml(char32_t cp)
{
    // This also excludes U+FFFE, U+FFFF and every control character except tab, line feed and
    // carriage return.
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD)
           || cp >= 0x10000;
}

} // namespace

void TetmlWriter::appendEscaped(std::string &out, std::string_view utf8)
{
    // Printable ASCII other than the four markup characters is most of any
    // text: it is copied in runs, not character by character.
    const auto plain = [](unsigned char c) {
        return c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>' && c != '"';
    };
    // Start of the plain bytes seen but not yet copied to out.
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (plain(static_cast<unsigned char>(utf8[i]))) {
            ++i;
            continue;
        }
        // The pending plain run is flushed first, so output keeps the input's order.
        out.append(utf8.substr(run, i - run));
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8.substr(i), cp);
        // An invalid sequence or a forbidden code point emits nothing. An invalid byte advances by
        // one, so decoding resumes at the next byte; for example, a lone 0x80 or a U+0001 simply
        // vanishes.
        if (len != 0 && allowedInXml(cp)) {
            switch (cp) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.append(utf8.substr(i, len));
            }
        }
        i += len == 0 ? 1 : len;
        run = i;
    }
    // Copies the plain run left after the last special byte, or the whole input if there was none.
    out.append(utf8.substr(run));
}

void TetmlWriter::begin(std::string_view fileName, long long fileSize)
{
    m_xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TET>\n<Document filename=\"";
    appendEscaped(m_xml, fileName);
    m_xml += "\" filesize=\"" + std::to_string(fileSize) + "\">\n<Pages>\n";
}

void TetmlWriter::addPage(int pageNumber, const std::vector<std::string> &paragraphs, PageNotes notes,
                          const layout::PageBreakMarks &marks)
{
    m_xml += "<Page number=\"" + std::to_string(pageNumber) + "\"";
    if (notes.recognised)
        m_xml += " ocr=\"true\"";
    if (notes.showsImages)
        m_xml += " images=\"true\"";
    m_xml += ">\n<Content granularity=\"page\">\n";
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        m_xml += "<Para";
        // Each mark is compared with the paragraph index, so it applies to at most one paragraph,
        // while one paragraph can carry both attributes.
        if (marks.continues == i)
            m_xml += std::string(" continues=\"") + continuesValue(marks.join) + '"';
        if (marks.runsOn == i)
            m_xml += " runsOn=\"true\"";
        m_xml += "><Text>";
        appendEscaped(m_xml, paragraphs[i]);
        m_xml += "</Text></Para>\n";
    }
    m_xml += "</Content>\n</Page>\n";
}

void TetmlWriter::end()
{
    m_xml += "</Pages>\n</Document>\n</TET>\n";
}

} // namespace tet
