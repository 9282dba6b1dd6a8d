#include "CompletionSummary.h"
#include "FileNameFit.h"

#include <QtTest>

namespace {

// Every character 10 px wide except "W", 30 px, so a break point depends on
// what the text holds, not only on its length.
int fixedWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text)
        width += c == u'W' ? 30 : 10;
    return width;
}

} // namespace

class FileNameFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fitting_data();
    void fitting();
    void summaryLine_data();
    void summaryLine();
    void shortForm_data();
    void shortForm();
};

void FileNameFitTest::fitting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown");

    QTest::newRow("fits") << "/out/a.txt" << 100 << "/out/a.txt";
    QTest::newRow("exactly the width") << "0123456789" << 100 << "0123456789";
    QTest::newRow("two lines") << "0123456789abcde" << 100 << "0123456789\r\nabcde";
    QTest::newRow("remainder exactly the width") << "0123456789abcdefghij" << 100 << "0123456789\r\nabcdefghij";
    // n = 11, m = 11: "..." after m - 5 = 6 characters of the remainder, at
    // position n + m - 3 = 19 of the shown text; nothing is removed.
    QTest::newRow("ellipsis") << "0123456789abcdefghijKLMNO" << 100 << "0123456789\r\nabcdef...ghijKLMNO";
    QTest::newRow("wide characters break early") << "WWWW0123456789" << 100 << "WWW\r\nW012...3456789";
    // m = 4 would put "..." between CR and LF; it starts the second line.
    QTest::newRow("wide remainder") << "012345678WWWWWW" << 100 << "012345678\r\n...WWWWWW";
}

void FileNameFitTest::fitting()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(QString, shown);
    QCOMPARE(fitFileNameToLabel(name, width, fixedWidth), shown);
}

void FileNameFitTest::summaryLine_data()
{
    QTest::addColumn<int>("converted");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    QTest::newRow("some") << 3 << 5 << " files converted." << "3/5 files converted.";
    QTest::newRow("none") << 0 << 12 << " converted" << "0/12 converted";
    QTest::newRow("no language text") << 2 << 2 << "" << "2/2";
}

void FileNameFitTest::summaryLine()
{
    QFETCH(int, converted);
    QFETCH(int, total);
    QFETCH(QString, message);
    QFETCH(QString, line);
    QCOMPARE(completedSummaryText(converted, total, message), line);
}

void FileNameFitTest::shortForm_data()
{
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<int>("converted");
    QTest::addColumn<bool>("isShort");
    QTest::newRow("destination folder") << false << 3 << false;
    QTest::newRow("nothing converted") << false << 0 << true;
    QTest::newRow("same folder") << true << 3 << true;
}

void FileNameFitTest::shortForm()
{
    QFETCH(bool, sameFolder);
    QFETCH(int, converted);
    QFETCH(bool, isShort);
    QCOMPARE(useShortCompletionForm(sameFolder, converted), isShort);
}

QTEST_GUILESS_MAIN(FileNameFitTest)
#include "tst_filenamefit.moc"
