#include "TetmlScanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nvpdf {
namespace {

constexpr std::string_view kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TET>\n<Document filename=\"";
constexpr std::string_view kTail = "</Content>\n</Page>\n</Pages>\n</Document>\n</TET>\n";

bool take(std::string_view &rest, std::string_view literal)
{
    if (!rest.starts_with(literal))
        return false;
    rest.remove_prefix(literal.size());
    return true;
}

// An attribute value up to its closing quote, which is taken too.
bool takeValue(std::string_view &rest, std::string_view *value = nullptr)
{
    const std::size_t end = rest.find_first_of("\"<");
    if (end == std::string_view::npos || rest[end] != '"')
        return false;
    if (value != nullptr)
        *value = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
}

bool takeNumber(std::string_view &rest, int &number)
{
    constexpr std::size_t maxDigits = 9;  // no overflow to think about
    std::size_t digits = 0;
    number = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
        if (digits == maxDigits)
            return false;
        number = number * 10 + (rest[digits] - '0');
        ++digits;
    }
    rest.remove_prefix(digits);
    return digits > 0;
}

// White space as the XML parser knows it.
bool isSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Byte-order marks and the two non-characters U+FFFE and U+FFFF, which the
// XML parser skips along with white space before a text.
bool startsWithSkippedMark(std::string_view s)
{
    return s.starts_with("\xEF\xBB\xBF") || s.starts_with("\xEF\xBF\xBE") || s.starts_with("\xEF\xBF\xBF");
}

// The length of the run of printable ASCII at the start that stands for
// itself: most of any text, copied at once.
std::size_t plainRun(std::string_view s)
{
    const auto plain = [](char c) { return c > ' ' && c < '\x7F' && c != '&' && c != '<'; };
    return std::find_if_not(s.begin(), s.end(), plain) - s.begin();
}

bool takeEntity(std::string_view &rest, std::string &out)
{
    static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities{
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    for (const auto &[name, character] : kEntities) {
        if (take(rest, name)) {
            out += character;
            return true;
        }
    }
    return false;
}

// One well-formed UTF-8 sequence; anything else is left to the XML parser.
bool takeCharacter(std::string_view &rest, std::string &out)
{
    const auto lead = static_cast<unsigned char>(rest.front());
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || length > rest.size())
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80)
            return false;
    }
    out.append(rest.substr(0, length));
    rest.remove_prefix(length);
    return true;
}

} // namespace

bool TetmlScanner::read(const char *tetml, TetmlPage &page)
{
    std::string_view rest = tetml != nullptr ? tetml : "";
    clearPage(page);
    page.shape = TetmlPage::Shape::Content;
    m_texts.clear();
    // Decoded text is never longer than its TETML: the views handed out
    // stay valid while the page is read.
    m_texts.reserve(rest.size());
    if (!take(rest, kHead) || !takeValue(rest) || !take(rest, " filesize=\"") || !takeValue(rest)
        || !take(rest, ">\n<Pages>\n<Page number=\"") || !takeNumber(rest, page.number) || !take(rest, "\""))
        return false;
    page.recognised = take(rest, " ocr=\"true\"");
    page.showsImages = take(rest, " images=\"true\"");
    return take(rest, ">\n<Content granularity=\"page\">\n") && readParagraphs(rest, page)
           && take(rest, kTail) && rest.empty();
}

bool TetmlScanner::readParagraphs(std::string_view &rest, TetmlPage &page)
{
    while (take(rest, "<Para")) {
        TetmlParagraph &paragraph = page.paragraphs.emplace_back();
        std::string_view continues;
        if (take(rest, " continues=\"") && !takeValue(rest, &continues))
            return false;
        paragraph.continues = pageJoinNamed(continues);
        paragraph.runsOn = take(rest, " runsOn=\"true\"");
        if (!take(rest, "><Text>") || !readText(rest, paragraph) || !take(rest, "</Text></Para>\n"))
            return false;
    }
    return true;
}

// As the XML parser condenses it: white space (and the marks it skips)
// before the text dropped, every run of white space after it one blank,
// white space at its end dropped.
bool TetmlScanner::readText(std::string_view &rest, TetmlParagraph &paragraph)
{
    while (!rest.empty() && (isSpace(rest.front()) || startsWithSkippedMark(rest)))
        rest.remove_prefix(isSpace(rest.front()) ? 1 : 3);
    const std::size_t start = m_texts.size();
    bool blank = false;
    while (!rest.empty() && rest.front() != '<') {
        if (isSpace(rest.front())) {
            blank = true;
            rest.remove_prefix(1);
            continue;
        }
        if (blank)
            m_texts += ' ';
        blank = false;
        if (const std::size_t run = plainRun(rest); run != 0) {
            m_texts.append(rest.substr(0, run));
            rest.remove_prefix(run);
        } else if (!(rest.front() == '&' ? takeEntity(rest, m_texts) : takeCharacter(rest, m_texts))) {
            return false;
        }
    }
    if (m_texts.size() > start)
        paragraph.text = std::string_view(m_texts).substr(start);
    return true;
}

} // namespace nvpdf
