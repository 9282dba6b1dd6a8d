/*
 * Splits a text written with page markers into pages of paragraphs. splitPages walks the text one
 * line at a time, and markerPage recognises a marker as the hyphen run, "page N", and the hyphen
 * run again. Lines before the first marker and empty lines are dropped.
 */
#include "PageParagraphs.h"

#include <charconv>
#include <optional>

namespace {

constexpr std::string_view kHyphens = "-------------------------------------------------------------";
constexpr std::string_view kPageWord = "page ";

// The page number of a marker line; none for any other line.
std::optional<int> markerPage(std::string_view line)
{
    // The length test leaves room for at least one character of number after "page " between the
    // two hyphen runs.
    if (line.size() <= 2 * kHyphens.size() + kPageWord.size() || !line.starts_with(kHyphens)
        || !line.ends_with(kHyphens))
        return std::nullopt;
    std::string_view middle = line.substr(kHyphens.size(), line.size() - 2 * kHyphens.size());
    if (!middle.starts_with(kPageWord))
        return std::nullopt;
    middle.remove_prefix(kPageWord.size());
    int number = 0;
    // The number must use up the whole rest of the line: "page 12a" is rejected, and so is a
    // number too large for int.
    const auto [end, error] = std::from_chars(middle.data(), middle.data() + middle.size(), number);
    if (error != std::errc() || end != middle.data() + middle.size())
        return std::nullopt;
    return number;
}

} // namespace

std::vector<PageParagraphs> splitPages(std::string_view text)
{
    std::vector<PageParagraphs> pages;
    while (!text.empty()) {
        const size_t lineFeed = text.find('\n');
        const std::string_view line = text.substr(0, lineFeed);
        // A last line with no '\n' takes the rest of the text and ends the loop.
        text.remove_prefix(lineFeed == std::string_view::npos ? text.size() : lineFeed + 1);
        if (const std::optional<int> page = markerPage(line))
            pages.push_back(PageParagraphs{*page, {}});
        else if (!line.empty() && !pages.empty())
            pages.back().paragraphs.emplace_back(line);
    }
    return pages;
}
