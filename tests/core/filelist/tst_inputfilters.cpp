/*
 * Tests the helpers behind the page-list and destination-folder edits. These are the per-key
 * filters, what a page-list edit becomes when it loses focus, the checks made before a conversion
 * starts, and how a folder to browse from is normalised and chosen. listWithSelections wraps bare
 * page selections in entries, so the list-level checks run without any files.
 * browseStartsFromAnExistingDestination uses real temporary folders, because the start folder
 * chosen depends on whether the destination exists.
 */
#include "FolderPathInput.h"
#include "PageListInput.h"
#include "PdfEntryList.h"

#include <QtTest>

namespace {

PdfEntryList listWithSelections(const QList<PageSelection> &selections)
{
    PdfEntryList list;
    for (const PageSelection &selection : selections) {
        // Only the selection is set; every other field keeps PdfEntry's default.
        PdfEntry node;
        node.selection = selection;
        list.append(node);
    }
    return list;
}

} // namespace

class TestInputFilters : public QObject {
    Q_OBJECT

private slots:
    void pageListKeyFilter_data();
    void pageListKeyFilter();
    void leavingTheEdit_data();
    void leavingTheEdit();
    void conversionStartChecks();
    void allPagesIsNoPageListText();
    void folderKeyFilter_data();
    void folderKeyFilter();
    void startFolderNormalisation_data();
    void startFolderNormalisation();
    void browseStartsFromAnExistingDestination();
};

void TestInputFilters::pageListKeyFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("digit into empty") << "" << QChar(u'7') << true;
    QTest::newRow("comma after digit") << "3" << QChar(u',') << true;
    QTest::newRow("hyphen after digit") << "3" << QChar(u'-') << true;
    // A separator needs a digit before it, so it is refused in an empty text or right after
    // another separator.
    QTest::newRow("comma into empty") << "" << QChar(u',') << false;
    QTest::newRow("hyphen into empty") << "" << QChar(u'-') << false;
    QTest::newRow("hyphen after comma") << "3," << QChar(u'-') << false;
    QTest::newRow("comma after hyphen") << "3-" << QChar(u',') << false;
    // Blanks are skipped when looking back, so 3, followed by a blank still ends in a comma.
    QTest::newRow("comma after comma and blank") << "3, " << QChar(u',') << false;
    QTest::newRow("comma into blanks") << "  " << QChar(u',') << false;
    // In the same way, 3 followed by a blank still ends in a digit, so a comma is accepted.
    QTest::newRow("comma after digit and blank") << "3 " << QChar(u',') << true;
    QTest::newRow("blank") << "3," << QChar(u' ') << true;
    QTest::newRow("letter") << "3" << QChar(u'a') << false;
    // Only ASCII digits pass; a digit from another script is refused like a letter.
    QTest::newRow("non-ASCII digit") << "3" << QChar(0x0663) << false;
}

void TestInputFilters::pageListKeyFilter()
{
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(bool, accepted);
    QCOMPARE(acceptPageListKey(text, key), accepted);
}

void TestInputFilters::leavingTheEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("rejected");

    QTest::newRow("trailing hyphen dropped") << "2-" << "2" << false;
    QTest::newRow("trailing comma dropped") << "3," << "3" << false;
    // Trailing blanks and a trailing separator are trimmed before the text is checked.
    QTest::newRow("trailing comma and blank dropped") << "3, " << "3" << false;
    QTest::newRow("valid list kept") << "1,3-5" << "1,3-5" << false;
    QTest::newRow("blanks kept inside") << "3, 5, 7" << "3, 5, 7" << false;
    // When what remains is empty or invalid, the earlier list 2-4 comes back and rejected is set.
    QTest::newRow("empty keeps the last list") << "" << "2-4" << true;
    QTest::newRow("blanks only") << "   " << "2-4" << true;
    QTest::newRow("only a hyphen") << "-" << "2-4" << true;
    // 5-- loses one trailing hyphen and becomes 5-, which does not validate, so the edit is
    // rejected rather than trimmed again.
    QTest::newRow("one character dropped, rest invalid") << "5--" << "2-4" << true;
    QTest::newRow("page zero") << "0" << "2-4" << true;
    // Page numbers must lie between 1 and 9999.
    QTest::newRow("beyond 9999") << "10000" << "2-4" << true;
}

void TestInputFilters::leavingTheEdit()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(bool, rejected);
    // 2-4 plays the list in force before editing, the one a rejected edit falls back to.
    const PageListExit exit = pageListOnExit(text, QStringLiteral("2-4"));
    QCOMPARE(exit.text, result);
    QCOMPARE(exit.rejected, rejected);
}

void TestInputFilters::conversionStartChecks()
{
    PdfEntryList list = listWithSelections(
        {PageSelection::allPages(), PageSelection::pageList(""), PageSelection::pageList("2-7")});
    // fillBlankSelections returns true when it changed something: the empty page list becomes 1-1,
    // while All Pages and 2-7 are left alone.
    QVERIFY(fillBlankSelections(list));
    QCOMPARE(list.at(1).selection, PageSelection::pageList("1-1"));
    QVERIFY(list.at(0).selection.isAllPages());
    // A second pass finds nothing blank and returns false.
    QVERIFY(!fillBlankSelections(list));
    QVERIFY(allSelectionsValid(list));

    list.append(listWithSelections({PageSelection::pageList("1--3")}));
    // One malformed list anywhere makes the whole check fail.
    QVERIFY(!allSelectionsValid(list));
}

// "All Pages" is only the text the list shows; as a page list it is none.
void TestInputFilters::allPagesIsNoPageListText()
{
    QCOMPARE(PageSelection::allPages().displayText(), QStringLiteral("All Pages"));
    // Text equal or close to the shown caption, in any letter case or with a leading blank, is
    // neither the all-pages marker nor a valid page list.
    for (const char *text : {"All Pages", "all pages", " All Pages"}) {
        QVERIFY(!PageSelection::pageList(text).isAllPages());
        // The text is passed as the failure message, so a failing variant names itself.
        QVERIFY2(!allSelectionsValid(listWithSelections({PageSelection::pageList(text)})), text);
    }
}

void TestInputFilters::folderKeyFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("slash after slash") << "/home/" << QChar(u'/') << false;
    QTest::newRow("backslash after slash") << "/home/" << QChar(u'\\') << false;
    QTest::newRow("slash after backslash") << "/home\\" << QChar(u'/') << false;
    QTest::newRow("slash after name") << "/home" << QChar(u'/') << true;
    // A separator into an empty edit is allowed, so a path can start at the root.
    QTest::newRow("slash into empty") << "" << QChar(u'/') << true;
    QTest::newRow("letter after slash") << "/home/" << QChar(u'a') << true;
}

void TestInputFilters::folderKeyFilter()
{
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(bool, accepted);
    QCOMPARE(acceptFolderKey(text, key), accepted);
}

void TestInputFilters::startFolderNormalisation_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("normalised");

    QTest::newRow("doubled separators") << "/data//" << "/data/";
    QTest::newRow("mixed separators") << "/data\\/" << "/data/";
    // A missing trailing separator is added.
    QTest::newRow("no separator") << "/data" << "/data/";
    // A path of separators only reduces to the root /.
    QTest::newRow("root stays root") << "//" << "/";
    // Empty input stays empty rather than becoming the root.
    QTest::newRow("empty") << "" << "";
}

void TestInputFilters::startFolderNormalisation()
{
    QFETCH(QString, path);
    QFETCH(QString, normalised);
    QCOMPARE(normaliseStartFolder(path), normalised);
}

void TestInputFilters::browseStartsFromAnExistingDestination()
{
    QTemporaryDir destination;
    QTemporaryDir last;
    // An existing destination wins and comes back with one trailing /.
    QCOMPARE(browseStartFolder(destination.path(), last.path()), destination.path() + u'/');
    // A destination that does not exist falls back to the last folder, and the / already on it is
    // not doubled.
    QCOMPARE(browseStartFolder(destination.path() + QStringLiteral("/missing"), last.path() + u'/'),
             last.path() + u'/');
    // An empty destination also falls back to the last folder.
    QCOMPARE(browseStartFolder(QString(), last.path()), last.path() + u'/');
}

QTEST_GUILESS_MAIN(TestInputFilters)
#include "tst_inputfilters.moc"
