#include "TetmlWriter.h"

#include <QtTest>

using tet::TetmlWriter;

class TetmlWriterTest : public QObject {
    Q_OBJECT
private slots:
    void escapes_data();
    void escapes();
    void writesElementPath();
};

void TetmlWriterTest::escapes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("markup characters") << QByteArray("a&b<c>d\"e'") << QByteArray("a&amp;b&lt;c&gt;d&quot;e'");
    QTest::newRow("control characters dropped") << QByteArray("a\x01\x08" "b\tc\nd") << QByteArray("ab\tc\nd");
    QTest::newRow("utf-8 kept") << QByteArray("\xC3\xA4\xE4\xB8\xAD\xF0\x9F\x98\x80") << QByteArray("\xC3\xA4\xE4\xB8\xAD\xF0\x9F\x98\x80");
    QTest::newRow("invalid utf-8 dropped") << QByteArray("a\xC3(b\xFF") << QByteArray("a(b");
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
    writer.begin("a&b.pdf", 42);
    writer.addPage(3, {"Hello", "two\nlines"});
    writer.addPage(4, {}, TetmlWriter::TextOrigin::Recognised);
    writer.end();
    const QString xml = QString::fromStdString(writer.text());
    const QString expectedBody = "<TET>\n<Document filename=\"a&amp;b.pdf\" filesize=\"42\">\n<Pages>\n"
                                 "<Page number=\"3\">\n<Content granularity=\"page\">\n"
                                 "<Para><Text>Hello</Text></Para>\n<Para><Text>two\nlines</Text></Para>\n"
                                 "</Content>\n</Page>\n"
                                 "<Page number=\"4\" ocr=\"true\">\n<Content granularity=\"page\">\n"
                                 "</Content>\n</Page>\n</Pages>\n</Document>\n</TET>\n";
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    QVERIFY(xml.endsWith(expectedBody));
}

QTEST_APPLESS_MAIN(TetmlWriterTest)
#include "tst_tetmlwriter.moc"
