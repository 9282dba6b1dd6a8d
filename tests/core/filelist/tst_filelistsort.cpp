/*
 * Tests FileListSorter, which sorts a PdfEntryList in place by a clicked column and remembers the
 * last column and the direction between calls. makeList builds entries whose path is a short tag
 * and whose page selection is derived from it. tags reads the paths back, so each case can compare
 * the order as a list of tags. The cases pin down how ties fall for each column, and that a
 * repeated click on a column flips the direction while a new column starts ascending. They also
 * check that Selected Pages refuses to sort and that names compare through fileNameSortKey.
 */
#include "FileListSorter.h"

#include <QtTest>

namespace {

// One entry per tag: the tag is kept in Path so the order can be read back.
struct Row {
    QString tag;
    QString fileName;
    qint64 size;
    int pages;
};

PdfEntryList makeList(const QList<Row> &rows)
{
    PdfEntryList list;
    for (const Row &row : rows) {
        PdfEntry node;
        node.path = row.tag;
        node.fileName = row.fileName;
        node.size = row.size;
        node.totalPages = row.pages;
        // Each selection is the tag plus -pages, so entriesMoveWhole can check that every
        // selection stayed with its own entry.
        node.selection = PageSelection::pageList(row.tag + QStringLiteral("-pages"));
        list.append(node);
    }
    return list;
}

QStringList tags(const PdfEntryList &list)
{
    QStringList result;
    for (const PdfEntry &node : list)
        result.append(node.path);
    return result;
}

} // namespace

class TestFileListSort : public QObject {
    Q_OBJECT

private slots:
    void sortOrder_data();
    void sortOrder();
    void directionFollowsTheClickedColumn();
    void entriesMoveWhole();
    void selectedPagesColumnDoesNotSort();
    void nameKeyLowersOnlyAsciiCapitals();
};

void TestFileListSort::sortOrder_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<bool>("descending");   // the first click on this list sorts descending
    QTest::addColumn<QList<int>>("clicks"); // columns clicked in turn
    QTest::addColumn<QStringList>("expected");

    const QList<Row> pages553{{"A", "a.pdf", 1, 5}, {"B", "b.pdf", 1, 3}, {"C", "c.pdf", 1, 3}};
    // B and C tie at 3 pages and keep their input order ahead of A with 5.
    QTest::newRow("pages ascending, first of equal keys wins")
        << pages553 << false << QList<int>{ColumnTotalPages} << QStringList{"B", "C", "A"};

    const QList<Row> pages355{{"A", "a.pdf", 1, 3}, {"B", "b.pdf", 2, 5}, {"C", "c.pdf", 3, 5}};
    QTest::newRow("pages descending, first of equal keys wins")
        << pages355 << true << QList<int>{ColumnTotalPages} << QStringList{"B", "C", "A"};

    // Names break ties the other way: Y and Z share a.pdf and the later one, Z, comes first, in
    // both directions.
    const QList<Row> names{{"X", "b.pdf", 1, 1}, {"Y", "a.pdf", 2, 1}, {"Z", "a.pdf", 3, 1}};
    QTest::newRow("names ascending, last of equal keys wins")
        << names << false << QList<int>{ColumnFileName} << QStringList{"Z", "Y", "X"};

    const QList<Row> namesDesc{{"X", "a.pdf", 1, 1}, {"Y", "b.pdf", 2, 1}, {"Z", "b.pdf", 3, 1}};
    QTest::newRow("names descending, last of equal keys wins")
        << namesDesc << true << QList<int>{ColumnFileName} << QStringList{"Z", "Y", "X"};

    const QList<Row> sizes{{"A", "a.pdf", 300, 1}, {"B", "b.pdf", 100, 1}, {"C", "c.pdf", 200, 1}};
    // The second click on the same column turns to descending: 300, 200, 100.
    QTest::newRow("size twice: ascending then descending")
        << sizes << false << QList<int>{ColumnSize, ColumnSize} << QStringList{"A", "C", "B"};
    // A click on another column after that sorts ascending again, whatever direction size was left
    // in.
    QTest::newRow("size then name: name ascending again")
        << sizes << false << QList<int>{ColumnSize, ColumnSize, ColumnFileName} << QStringList{"A", "B", "C"};

    // 3 << 30 is 3221225472, above the largest int, so this row shows the size is compared at full
    // 64-bit width.
    const QList<Row> beyond2GiB{{"A", "a.pdf", qint64(3) << 30, 1}, {"B", "b.pdf", 1 << 20, 1}};
    QTest::newRow("sizes beyond 2 GiB sort by their value")
        << beyond2GiB << false << QList<int>{ColumnSize} << QStringList{"B", "A"};

    const QList<Row> sizeTies{{"A", "a.pdf", 7, 1}, {"B", "b.pdf", 9, 1}, {"C", "c.pdf", 9, 1}};
    // Descending sizes still keep B before C when both are 9.
    QTest::newRow("size descending, first of equal keys wins")
        << sizeTies << true << QList<int>{ColumnSize} << QStringList{"B", "C", "A"};

    // B.pdf compares as b.pdf, which follows a.pdf, so L comes first.
    const QList<Row> letterCase{{"U", "B.pdf", 1, 1}, {"L", "a.pdf", 2, 1}};
    QTest::newRow("capitals compare as lower case")
        << letterCase << false << QList<int>{ColumnFileName} << QStringList{"L", "U"};

    // "É" (U+00C9) is not lowered, so it sorts after every ASCII letter.
    const QList<Row> accented{{"E", QString::fromUtf8("\xc3\x89t\xc3\xa9.pdf"), 1, 1},
                              {"Z", "zebra.pdf", 2, 1}};
    QTest::newRow("accented capital by its code unit")
        << accented << false << QList<int>{ColumnFileName} << QStringList{"Z", "E"};
}

void TestFileListSort::sortOrder()
{
    QFETCH(QList<Row>, rows);
    QFETCH(bool, descending);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, expected);

    PdfEntryList list = makeList(rows);
    FileListSorter sorter;
    // The sorter has no direction setter, so a descending row first sorts an empty list by the
    // same column, which turns the pending direction before the real click.
    if (descending) {
        PdfEntryList empty;
        sorter.sortByColumn(empty, clicks.first());
    }
    for (int column : clicks)
        QVERIFY(sorter.sortByColumn(list, column));
    QCOMPARE(tags(list), expected);
}

void TestFileListSort::directionFollowsTheClickedColumn()
{
    PdfEntryList list = makeList({{"A", "a.pdf", 2, 9}, {"B", "b.pdf", 1, 8}});
    FileListSorter sorter;
    // isAscending reports the pending direction, the one the next click on the same column will
    // use. It is true before any click and false once a column has been sorted ascending.
    QVERIFY(sorter.isAscending());
    sorter.sortByColumn(list, ColumnSize);
    QCOMPARE(sorter.columnClicked(), int(ColumnSize));
    QVERIFY(!sorter.isAscending());
    // Another column always starts ascending, whatever the pending direction.
    sorter.sortByColumn(list, ColumnTotalPages);
    QCOMPARE(tags(list), (QStringList{"B", "A"}));
    // After the ascending sort by pages, the pending direction is descending again, and the next
    // click on pages uses it.
    QVERIFY(!sorter.isAscending());
    sorter.sortByColumn(list, ColumnTotalPages);
    QCOMPARE(tags(list), (QStringList{"A", "B"}));
}

void TestFileListSort::entriesMoveWhole()
{
    // The names run opposite to the sizes and pages, so a name sort reverses the list and any
    // field left behind would show.
    PdfEntryList list = makeList({{"A", "z.pdf", 30, 3}, {"B", "y.pdf", 20, 2}, {"C", "x.pdf", 10, 1}});
    FileListSorter sorter;
    sorter.sortByColumn(list, ColumnFileName);
    QCOMPARE(tags(list), (QStringList{"C", "B", "A"}));
    for (const PdfEntry &node : list) {
        QCOMPARE(node.selection.pageListText(), node.path + QStringLiteral("-pages"));
        // size = pages * 10 holds in the input, so it still holding shows that size and page count
        // moved together.
        QCOMPARE(node.size, node.totalPages * 10);
    }
}

void TestFileListSort::selectedPagesColumnDoesNotSort()
{
    PdfEntryList list = makeList({{"B", "b.pdf", 2, 2}, {"A", "a.pdf", 1, 1}});
    FileListSorter sorter;
    sorter.sortByColumn(list, ColumnSize);
    // Selected Pages returns false and leaves the order, the clicked column and the pending
    // direction as the size click left them.
    QVERIFY(!sorter.sortByColumn(list, ColumnSelectedPages));
    QCOMPARE(tags(list), (QStringList{"A", "B"}));
    QCOMPARE(sorter.columnClicked(), int(ColumnSize));
    QVERIFY(!sorter.isAscending());
}

void TestFileListSort::nameKeyLowersOnlyAsciiCapitals()
{
    // @ and [ lie just before A and just after Z in ASCII, so this checks the edges of the lowered
    // range, and the extension is lowered like the rest.
    QCOMPARE(fileNameSortKey(QStringLiteral("AbZ_[@].PDF")), QStringLiteral("abz_[@].pdf"));
    const QString accented = QString::fromUtf8("\xc3\x89t\xc3\xa9");
    // A name with non-ASCII letters comes back unchanged.
    QCOMPARE(fileNameSortKey(accented), accented);
}

QTEST_GUILESS_MAIN(TestFileListSort)
#include "tst_filelistsort.moc"
