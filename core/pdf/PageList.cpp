/*
 * Checks and parses page-list text. splitPageListText cuts the text at commas into items, and each
 * item at a hyphen into one or two numbers. isPageList validates every item, and parsePageList
 * turns a valid text into ranges.
 */
#include "PageList.h"

#include <optional>

namespace {

constexpr int MaxPageNumber = 9999;

bool isSeparatingBlank(QChar c)
{
    // Code 0 is not a blank, so a NUL stays inside a piece and then fails the digit test.
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// The page number a piece spells in decimal digits; nullopt for anything
// else or a value outside 1..9999.
std::optional<int> pageNumber(const QString &piece)
{
    if (piece.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : piece) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checking after each digit keeps value from overflowing on long digit strings: "10000"
        // fails on its last digit, while "0007" gives 7.
        if (value > MaxPageNumber)
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return value;
}

bool isValidItem(const QString &item)
{
    const QStringList numbers = splitPageListText(item, u'-');
    // An empty item, such as the one a trailing comma leaves in "3,", splits into no numbers and
    // fails here. "1-2-3", with three numbers, fails here too.
    if (numbers.isEmpty() || numbers.size() > 2)
        return false;
    for (const QString &number : numbers) {
        if (!pageNumber(number))
            return false;
    }
    return true;
}

} // namespace

QStringList splitPageListText(const QString &text, QChar delimiter)
{
    QStringList pieces;
    const qsizetype end = text.size();
    qsizetype pos = 0;
    auto skipBlanks = [&] {
        while (pos < end && isSeparatingBlank(text.at(pos)))
            ++pos;
    };
    skipBlanks();
    while (pos < end) {
        const qsizetype start = pos;
        while (pos < end && text.at(pos) != delimiter && !isSeparatingBlank(text.at(pos)))
            ++pos;
        pieces.append(text.mid(start, pos - start));
        skipBlanks();
        if (pos < end && text.at(pos) == delimiter) {
            // Without this extra piece, "3," would split like "3" and pass as a page list.
            if (pos == end - 1)
                pieces.append(QString());
            ++pos;
            skipBlanks();
        }
    }
    return pieces;
}

bool isPageList(const QString &text)
{
    // A text with no items at all, empty or blank, passes and parses to an empty array.
    const QStringList items = splitPageListText(text, u',');
    for (const QString &item : items) {
        if (!isValidItem(item))
            return false;
    }
    return true;
}

PageArray parsePageList(const QString &text)
{
    if (!isPageList(text))
        throw PageListError("not a valid page list: " + text.toStdString());
    PageArray pages;
    for (const QString &item : splitPageListText(text, u',')) {
        const QStringList numbers = splitPageListText(item, u'-');
        // A single number gives the same first and last page: "5" becomes (5, 5).
        const int first = *pageNumber(numbers.front());
        const int last = *pageNumber(numbers.back());
        pages.push_back(PageRange{first, last});
    }
    return pages;
}
