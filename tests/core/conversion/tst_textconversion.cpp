// Text in memory: the same text getText writes to a file, and its pages.
#include "FileConverter.h"
#include "PageParagraphs.h"
#include "PdfFixture.h"
#include "TextConversion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A marker line is 61 dashes on each side of "page N".
std::string marker(int page)
{
    return std::string(61, '-') + "page " + std::to_string(page) + std::string(61, '-');
}

} // namespace

class TextConversionTest : public QObject {
    Q_OBJECT
private slots:
    void textEqualsTheWrittenFileNormalised_data();
    void textEqualsTheWrittenFileNormalised();
    void failureGivesNoText();
    void normalisingDropsTheMarkAndCarriageReturnsOnly();
    void pagesSplitAtMarkerLines();
};

void TextConversionTest::textEqualsTheWrittenFileNormalised_data()
{
    QTest::addColumn<bool>("markers");
    QTest::newRow("markers") << true;
    QTest::newRow("no markers") << false;
}

void TextConversionTest::textEqualsTheWrittenFileNormalised()
{
    QFETCH(bool, markers);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("a.pdf");
    fixture::PdfSpec drawing;
    // The second page is drawn with no text.
    drawing.pages = {{"First paragraph", "Second paragraph"}, {}, {"Third page"}};
    QVERIFY(fixture::writePdf(QFile::encodeName(pdf).toStdString(), drawing));
    const ConversionJob job{pdf, folder.filePath("a.txt"), {}, {{1, 3}}, 3, false};

    // The file is written first, so the in-memory text can then be compared with that file after
    // it is read back and normalised.
    const FileReport written = convertJob(job, TextFormat{markers, false}, nullptr);
    QCOMPARE(written.outcome, FileOutcome::Converted);
    const TextResult inMemory = convertJobToText(job, markers, nullptr);
    QCOMPARE(inMemory.report.outcome, FileOutcome::Converted);
    QCOMPARE(inMemory.text, readNormalisedText(job.output));
    // Paragraphs on a page are separated by a blank line.
    QVERIFY(inMemory.text.find("Second paragraph\n\n") != std::string::npos);
    QCOMPARE(inMemory.text.find('\r'), std::string::npos);
}

void TextConversionTest::failureGivesNoText()
{
    const QTemporaryDir folder;
    const QString notPdf = folder.filePath("x.pdf");
    // Bytes with no PDF structure, so opening fails before any text is made.
    QVERIFY(fixture::writeBytes(QFile::encodeName(notPdf).toStdString(), "not a PDF"));
    const TextResult result = convertJobToText(ConversionJob{notPdf, {}, {}, {{1, 1}}, 1, false}, true, nullptr);
    QCOMPARE(result.report.outcome, FileOutcome::CannotOpen);
    QVERIFY(result.text.empty());
}

void TextConversionTest::normalisingDropsTheMarkAndCarriageReturnsOnly()
{
    // A leading byte-order mark is removed and each CRLF becomes LF. A lone CR is kept.
    QCOMPARE(normalisedText("\xEF\xBB\xBFone\r\n\r\ntwo\rthree\r\n"), std::string("one\n\ntwo\rthree\n"));
    QCOMPARE(normalisedText("no mark\r\n"), std::string("no mark\n"));
}

void TextConversionTest::pagesSplitAtMarkerLines()
{
    // marker(3) is directly followed by marker(12), so page 3 has no paragraphs. marker(1)+"x" has
    // one extra character and so is not a marker.
    const std::string text = marker(2) + "\n\nOne\n\nTwo words\n\n" + marker(3) + "\n\n" + marker(12)
                             + "\n\n-----page 5-----\n\n" + marker(1) + "x\n\nlast\n\n";
    const std::vector<PageParagraphs> pages = splitPages(text);
    QCOMPARE(pages.size(), size_t(3));
    QCOMPARE(pages[0].number, 2);
    QCOMPARE(pages[0].paragraphs, (std::vector<std::string>{"One", "Two words"}));
    QCOMPARE(pages[1].number, 3);
    QVERIFY(pages[1].paragraphs.empty());
    // Lines that only resemble a marker are paragraphs.
    QCOMPARE(pages[2].number, 12);
    QCOMPARE(pages[2].paragraphs, (std::vector<std::string>{"-----page 5-----", marker(1) + "x", "last"}));
    // Empty text gives no pages at all.
    QVERIFY(splitPages("").empty());
}

QTEST_APPLESS_MAIN(TextConversionTest)
#include "tst_textconversion.moc"
