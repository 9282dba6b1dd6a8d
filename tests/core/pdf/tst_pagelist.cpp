/*
 * Checks the page-list parser. isPageList decides whether a text is acceptable, parsePageList
 * turns accepted text into page ranges and throws PageListError for the rest, and
 * splitPageListText cuts one piece of text at a delimiter. Every valid row is checked through both
 * calls, and every invalid row must be refused by the first and make the second throw, so the two
 * calls must agree on what a valid list is.
 */
#include "PageList.h"
#include "PdfProbe.h"

#include <QtTest>

using Ranges = QList<QPair<int, int>>;

namespace {

// Flattens each parsed range into a (first, last) pair, keeping the order in which the ranges were
// written, so the result can be compared with the table.
Ranges toRanges(const PageArray &pages)
{
    Ranges ranges;
    for (const PageRange &range : pages)
        ranges.append({range.first, range.last});
    return ranges;
}

} // namespace

class PageListTest : public QObject {
    Q_OBJECT
private slots:
    void validListsGiveTheirRangesAsWritten_data();
    void validListsGiveTheirRangesAsWritten();
    void invalidListsAreRefusedAndRaiseOnConversion_data();
    void invalidListsAreRefusedAndRaiseOnConversion();
    void splitterKeepsEmptyPiecesAroundDelimiters_data();
    void splitterKeepsEmptyPiecesAroundDelimiters();
};

void PageListTest::validListsGiveTheirRangesAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("expected");
    // Empty or blank text is a valid list with no ranges, not an error.
    QTest::newRow("empty") << QString() << Ranges{};
    QTest::newRow("white space only") << QStringLiteral(" \t\r\n ") << Ranges{};
    QTest::newRow("comma and blank separate") << QStringLiteral("1, 3-5 8") << Ranges{{1, 1}, {3, 5}, {8, 8}};
    // Ranges keep their ends as written; a descending range is not swapped.
    QTest::newRow("descending range kept") << QStringLiteral("7-2") << Ranges{{7, 2}};
    QTest::newRow("largest page") << QStringLiteral("9999") << Ranges{{9999, 9999}};
    // Leading zeros are read as decimal, so "0009" is page 9 and still within 1 to 9999.
    QTest::newRow("leading zeros") << QStringLiteral("0009") << Ranges{{9, 9}};
    QTest::newRow("overlap not merged") << QStringLiteral("1-3, 2") << Ranges{{1, 3}, {2, 2}};
    QTest::newRow("blanks around text and commas") << QStringLiteral("  4 ,\t5  ") << Ranges{{4, 4}, {5, 5}};
    // Control characters split items just as blanks and commas do.
    QTest::newRow("control characters separate") << QStringLiteral("2\x01" "3") << Ranges{{2, 2}, {3, 3}};
}

void PageListTest::validListsGiveTheirRangesAsWritten()
{
    QFETCH(QString, text);
    QFETCH(Ranges, expected);
    QVERIFY(isPageList(text));
    QCOMPARE(toRanges(parsePageList(text)), expected);
}

void PageListTest::invalidListsAreRefusedAndRaiseOnConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("above 9999") << QStringLiteral("10000");
    // A number far past the int range must be refused rather than wrap into a valid page.
    QTest::newRow("huge number") << QStringLiteral("99999999999999999999");
    QTest::newRow("range to zero") << QStringLiteral("1-0");
    QTest::newRow("three numbers") << QStringLiteral("1-2-3");
    QTest::newRow("double hyphen") << QStringLiteral("1--3");
    QTest::newRow("open end") << QStringLiteral("5-");
    QTest::newRow("open start") << QStringLiteral("-5");
    // The hyphen must touch both numbers; blanks around it make the list invalid.
    QTest::newRow("blanks around hyphen") << QStringLiteral("5 - 7");
    QTest::newRow("leading comma") << QStringLiteral(",5");
    QTest::newRow("trailing comma") << QStringLiteral("5,");
    QTest::newRow("empty item") << QStringLiteral("1,,2");
    // One bad item makes the whole list invalid, even after valid ones.
    QTest::newRow("invalid item after valid ones") << QStringLiteral("1, 2, 0");
    QTest::newRow("plus sign") << QStringLiteral("+5");
    QTest::newRow("hexadecimal") << QStringLiteral("0x1F");
    QTest::newRow("quoted") << QStringLiteral("\"5\"");
}

void PageListTest::invalidListsAreRefusedAndRaiseOnConversion()
{
    QFETCH(QString, text);
    QVERIFY(!isPageList(text));
    // Any text that isPageList refuses must make parsePageList throw, not return a partial list.
    QVERIFY_THROWS_EXCEPTION(PageListError, parsePageList(text));
}

void PageListTest::splitterKeepsEmptyPiecesAroundDelimiters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    // An empty piece is kept next to a delimiter at either end, so "5-" gives an empty second
    // piece.
    QTest::newRow("delimiter at the end") << QStringLiteral("5-") << QStringList{"5", ""};
    QTest::newRow("delimiter at the start") << QStringLiteral("-5") << QStringList{"", "5"};
    QTest::newRow("two delimiters") << QStringLiteral("1--3") << QStringList{"1", "", "3"};
    // Blanks next to a delimiter join it, and blanks at the ends make no empty piece.
    QTest::newRow("blanks belong to the delimiter") << QStringLiteral(" 1 - 3 ") << QStringList{"1", "3"};
    QTest::newRow("blanks separate too") << QStringLiteral("1 2-3") << QStringList{"1", "2", "3"};
}

void PageListTest::splitterKeepsEmptyPiecesAroundDelimiters()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QCOMPARE(splitPageListText(text, u'-'), pieces);
}

QTEST_GUILESS_MAIN(PageListTest)
#include "tst_pagelist.moc"
