/*
 * Tests for TetmlWriter: how appendEscaped turns raw bytes into escaped, valid UTF-8, the element
 * tree that begin, addPage and end build, and the attributes that page-break marks put on
 * paragraphs. Each test makes its own writer and checks text() as a string. writesElementPath
 * calls begin, addPage for each page, then end. marksParagraphsAtPageBreaks skips end and looks
 * only at the Content block of its one page.
 */
#include "TetmlWriter.h"

#include <QtTest>

using tet::TetmlWriter;

class TetmlWriterTest : public QObject {
    Q_OBJECT
private slots:
    void escapes_data();
    void escapes();
    void writesElementPath();
    void marksParagraphsAtPageBreaks_data();
    void marksParagraphsAtPageBreaks();
};

void TetmlWriterTest::escapes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    // The double quote is escaped but the apostrophe is kept as it is.
    QTest::newRow("markup characters") << QByteArray("a&b<c>d\"e'") << QByteArray("a&amp;b&lt;c&gt;d&quot;e'");
    // The literal is split after \x08 so that b is not read as part of the hex escape. \x01 and
    // \x08 are dropped, while tab and newline are kept.
    QTest::newRow("control characters dropped") << QByteArray("a\x01\x08" "b\tc\nd") << QByteArray("ab\tc\nd");
    // Two-, three- and four-byte sequences all come through byte for byte.
    QTest::newRow("utf-8 kept") << QByteArray("\xC3\xA4\xE4\xB8\xAD\xF0\x9F\x98\x80") << QByteArray("\xC3\xA4\xE4\xB8\xAD\xF0\x9F\x98\x80");
    // The lead byte C3 has no continuation byte, because '(' follows it, and FF can never start a
    // sequence. Both are dropped and the ASCII around them is kept.
    QTest::newRow("invalid utf-8 dropped") << QByteArray("a\xC3(b\xFF") << QByteArray("a(b");
    // The whole three-byte sequence goes, not only its first byte, so 'a' and 'z' end up side by
    // side.
    QTest::newRow("surrogate encoded dropped") << QByteArray("a\xED\xA0\x80z") << QByteArray("az");
    QTest::newRow("overlong dropped") << QByteArray("a\xC0\xAFz") << QByteArray("az");
    QTest::newRow("non-character FFFE dropped") << QByteArray("a\xEF\xBF\xBEz") << QByteArray("az");
}

void TetmlWriterTest::escapes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    std::string out;
    TetmlWriter::appendEscaped(out, input.toStdString());
    QCOMPARE(QByteArray::fromStdString(out), expected);
}

void TetmlWriterTest::writesElementPath()
{
    TetmlWriter writer;
    // The file name needs escaping and the size is 42. Both show up as attributes of Document in
    // expectedBody.
    writer.begin("a&b.pdf", 42);
    // Each string becomes one Para, and a newline inside a paragraph stays inside its Text.
    writer.addPage(3, {"Hello", "two\nlines"});
    // No paragraphs plus the flags {true, true} give a Page with ocr and images attributes and an
    // empty Content.
    writer.addPage(4, {}, {true, true});
    writer.end();
    const QString xml = QString::fromStdString(writer.text());
    const QString expectedBody = "<TET>\n<Document filename=\"a&amp;b.pdf\" filesize=\"42\">\n<Pages>\n"
                                 "<Page number=\"3\">\n<Content granularity=\"page\">\n"
                                 "<Para><Text>Hello</Text></Para>\n<Para><Text>two\nlines</Text></Para>\n"
                                 "</Content>\n</Page>\n"
                                 "<Page number=\"4\" ocr=\"true\" images=\"true\">\n<Content granularity=\"page\">\n"
                                 "</Content>\n</Page>\n</Pages>\n</Document>\n</TET>\n";
    // Only the prolog prefix and the body suffix are fixed, so whatever lies between them is not
    // checked.
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    QVERIFY(xml.endsWith(expectedBody));
}

// Needed so LineBreak can serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(tet::layout::LineBreak)

void TetmlWriterTest::marksParagraphsAtPageBreaks_data()
{
    using tet::layout::LineBreak;
    // continues and runsOn hold the index of the paragraph that carries the mark, out of "A" (0)
    // and "B" (1).
    QTest::addColumn<int>("continues");  // -1: none
    QTest::addColumn<LineBreak>("join");
    QTest::addColumn<int>("runsOn");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << -1 << LineBreak::Blank << -1 << "<Para><Text>A</Text></Para>\n<Para><Text>B</Text></Para>";
    QTest::newRow("runs on") << -1 << LineBreak::Blank << 1
                             << "<Para><Text>A</Text></Para>\n<Para runsOn=\"true\"><Text>B</Text></Para>";
    // continues on paragraph 0 puts the join spelling on "A": Blank gives "blank", Close gives
    // "close", and DropLast in the last row gives "dehyphenate".
    QTest::newRow("continues after a blank") << 0 << LineBreak::Blank << -1
                                             << "<Para continues=\"blank\"><Text>A</Text></Para>\n<Para><Text>B</Text></Para>";
    QTest::newRow("continues closely, runs on") << 0 << LineBreak::Close << 0
                                                << "<Para continues=\"close\" runsOn=\"true\"><Text>A</Text></Para>\n"
                                                   "<Para><Text>B</Text></Para>";
    QTest::newRow("continues a broken word") << 1 << LineBreak::DropLast << -1
                                             << "<Para><Text>A</Text></Para>\n<Para continues=\"dehyphenate\"><Text>B</Text></Para>";
}

void TetmlWriterTest::marksParagraphsAtPageBreaks()
{
    QFETCH(int, continues);
    QFETCH(tet::layout::LineBreak, join);
    QFETCH(int, runsOn);
    QFETCH(QString, expected);
    tet::layout::PageBreakMarks marks;
    if (continues >= 0)
        marks.continues = continues;
    if (runsOn >= 0)
        marks.runsOn = runsOn;
    marks.join = join;
    TetmlWriter writer;
    writer.begin("a.pdf", 1);
    // The empty braces are the page flags, so no ocr or images attribute appears.
    writer.addPage(2, {"A", "B"}, {}, marks);
    // end() is never called, so the check looks for the Content block inside the text rather than
    // at the end of it.
    QVERIFY2(QString::fromStdString(writer.text()).contains("<Content granularity=\"page\">\n" + expected + "\n</Content>"),
             writer.text().c_str());
}

QTEST_APPLESS_MAIN(TetmlWriterTest)
#include "tst_tetmlwriter.moc"
