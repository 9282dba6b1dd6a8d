/*
 * Holds back a paragraph that may run on to the next page, with everything read after it. hold
 * starts it, add appends later paragraphs, join merges the continuation into the first one, and
 * release returns them all in order.
 */
#include "HeldParagraphs.h"

#include <algorithm>
#include <utility>

namespace nvpdf {
namespace {

// Removes a hyphen (U+002D or U+2010) that ends text.
void dropHyphen(std::string &text)
{
    constexpr std::string_view unicodeHyphen = "\xE2\x80\x90";
    if (!text.empty() && text.back() == '-')
        text.pop_back();
    else if (std::string_view(text).substr(text.size() - std::min(text.size(), unicodeHyphen.size())) == unicodeHyphen)
        text.resize(text.size() - unicodeHyphen.size());
}

} // namespace

void HeldParagraphs::hold(std::int32_t page, std::string text)
{
    m_page = page;
    m_texts.push_back(std::move(text));
}

void HeldParagraphs::add(std::string text)
{
    m_texts.push_back(std::move(text));
}

void HeldParagraphs::join(std::int32_t page, std::string_view text, PageJoin join)
{
    // Requires something held, as joinsOnto checks; front is the paragraph that may run on.
    std::string &paragraph = m_texts.front();
    switch (join) {
    case PageJoin::Blank: paragraph += ' '; break;
    case PageJoin::Close: break;
    case PageJoin::Dehyphenate: dropHyphen(paragraph); break;
    }
    paragraph += text;
    // The merged paragraph now ends on page, so a further page can join it again.
    m_page = page;
}

std::vector<std::string> HeldParagraphs::release()
{
    return std::exchange(m_texts, {});
}

} // namespace nvpdf
