// The TETML reading, fed with handcrafted TETML.
#include "ExpectedText.h"
#include "PdfFixture.h"
#include "TetmlReader.h"
#include "TextFileWriter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>

using nvpdf::OutputForm;
using nvpdf::PageOutcome;
using nvpdf::TetmlReader;
using nvpdf::TextFileWriter;

// Registers PageOutcome with Qt's meta-type system so it can be held in a QVariant, as test data
// values are.
Q_DECLARE_METATYPE(PageOutcome)

namespace {

// Wraps Content's inner XML in the full element path.
QByteArray page(const QByteArray &content, int number = 1)
{
    // Builds a complete document along TET/Document/Pages/Page/Content. number sets the Page
    // number attribute, which the page-break tests vary; content is inserted between the Content
    // tags unchanged.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<TET xmlns=\"http://www.example.org/tetml\"><Creation/>\n"
           "<Document filename=\"x.pdf\"><Options/>\n<Pages>\n<Page number=\"" + QByteArray::number(number)
           + "\">\n<Content>\n" + content + "\n</Content>\n</Page>\n</Pages>\n</Document>\n</TET>\n";
}

} // namespace

namespace {

// Truncates or creates the file and returns the descriptor, or -1 on failure;
// TextFileWriter::create turns -1 into a null writer. O_CLOEXEC keeps the descriptor out of child
// processes.
int openForWriting(const std::string &path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

} // namespace

class TestTetmlReader : public QObject {
    Q_OBJECT

private:
    // A single directory serves the whole test case. Files are reused by name, and each open
    // truncates them.
    QTemporaryDir m_dir;

    // Writes one page through a fresh writer and returns the file's bytes. Because outcome is an
    // out-parameter, callers can check the return of writePage as well as the bytes. If create
    // fails, a marker string is returned so the comparison fails visibly.
    QByteArray run(TetmlReader &reader, const char *tetml, OutputForm form, PageOutcome *outcome)
    {
        const std::string file = (m_dir.path() + "/page.txt").toStdString();
        auto out = TextFileWriter::create(openForWriting(file), form);
        if (!out)
            return "<create failed>";
        *outcome = reader.writePage(tetml, *out);
        // finish must come before reading; otherwise the last paragraph is still buffered, as
        // flushBeforeEveryParagraph shows.
        out->finish();
        return QByteArray::fromStdString(fixture::readBytes(file));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // noContent marks rows where no XML node is parsed at all. Such rows expect the no-content
    // line in the file and an AbandonRange outcome.
    void table_data()
    {
        QTest::addColumn<QByteArray>("tetml");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<bool>("noContent");

        QTest::newRow("two paragraphs") << page("<Para><Text>Hello</Text></Para><Para><Text>World</Text></Para>")
                                        << QStringList{"Hello", "World"} << false;
        // A Para without a Text child ends the walk over siblings, so C is never written.
        QTest::newRow("Para without Text ends the page")
            << page("<Para><Text>A</Text></Para><Para><Box/></Para><Para><Text>C</Text></Para>")
            << QStringList{"A"} << false;
        // Siblings are visited whatever their element name, as long as they have a Text child.
        QTest::newRow("sibling of another name with Text is written")
            << page("<Para><Text>A</Text></Para><Table><Text>B</Text></Table><Para><Text>C</Text></Para>")
            << QStringList{"A", "B", "C"} << false;
        QTest::newRow("sibling of another name without Text ends the walk")
            << page("<Para><Text>A</Text></Para><Table><Cell>x</Cell></Table><Para><Text>C</Text></Para>")
            << QStringList{"A"} << false;
        // The walk starts at the first Para under Content; earlier siblings are skipped even if
        // they carry Text.
        QTest::newRow("elements before the first Para are not read")
            << page("<Box><Text>X</Text></Box><Para><Text>A</Text></Para>") << QStringList{"A"} << false;
        // Loose text and comments are not elements, so they are stepped over without ending the
        // walk.
        QTest::newRow("comments and text between paragraphs are not elements")
            << page("<Para><Text>A</Text></Para> loose text <!-- note --><Para><Text>B</Text></Para>")
            << QStringList{"A", "B"} << false;
        // TinyXML's condensing trims both ends and reduces each white-space run, including CR LF,
        // to one blank.
        QTest::newRow("blank runs condensed")
            << page("<Para><Text>   two \t\t  \r\n  words   </Text></Para>") << QStringList{"two words"} << false;
        QTest::newRow("raw line feed between lines becomes a blank")
            << page("<Para><Text>first line\nsecond line</Text></Para>") << QStringList{"first line second line"}
            << false;
        // A character reference is not white space to the condenser, so the line feed reaches the
        // file. The expected helper then writes it in its line-end form.
        QTest::newRow("&#10; survives as a line feed")
            << page("<Para><Text>line1&#10;line2</Text></Para>") << QStringList{"line1\nline2"} << false;
        QTest::newRow("&#xA; with blanks around it")
            << page("<Para><Text>a &#xA; b</Text></Para>") << QStringList{"a \n b"} << false;
        QTest::newRow("references decoded")
            << page("<Para><Text>a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos; &#x4E2D;&#25991;</Text></Para>")
            << QStringList{"a & b <c> \"d\" 'e' \u4E2D\u6587"} << false;
        // The four-byte UTF-8 character must come out as a surrogate pair in the UTF-16 run of
        // this row.
        QTest::newRow("UTF-8 text, surrogate pair in UTF-16")
            << page("<Para><Text>caf\xC3\xA9 \xF0\x9F\x98\x80</Text></Para>")
            << QStringList{QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80")} << false;
        // Unlike a Para without Text, an empty Text writes nothing and the walk goes on to B.
        QTest::newRow("empty Text skipped, walk goes on")
            << page("<Para><Text></Text></Para><Para><Text>B</Text></Para>") << QStringList{"B"} << false;
        QTest::newRow("self-closing Text skipped")
            << page("<Para><Text/></Para><Para><Text>B</Text></Para>") << QStringList{"B"} << false;
        QTest::newRow("white-space-only Text skipped")
            << page("<Para><Text>  \n\t </Text></Para><Para><Text>B</Text></Para>") << QStringList{"B"} << false;
        // Only character data that is the first child of Text counts; a leading element gives this
        // Para no text.
        QTest::newRow("Text starting with an element has no character data")
            << page("<Para><Text><b>x</b>y</Text></Para><Para><Text>B</Text></Para>") << QStringList{"B"} << false;
        // The first Text child is found even after another element, and later Text children are
        // ignored.
        QTest::newRow("first Text child only")
            << page("<Para><Box/><Text>A</Text><Text>ignored</Text></Para>") << QStringList{"A"} << false;
        // CDATA is exempt from condensing, so the double blank and the markup characters are kept.
        QTest::newRow("CDATA is character data, kept as is")
            << page("<Para><Text><![CDATA[a  <b>]]></Text></Para>") << QStringList{"a  <b>"} << false;
        QTest::newRow("no Para") << page("<Box><Text>X</Text></Box>") << QStringList{} << false;
        QTest::newRow("empty Content") << page("") << QStringList{} << false;
        // Any element missing from the path TET/Document/Pages/Page/Content writes nothing.
        // Because a node was parsed, the outcome is still Continue.
        QTest::newRow("Content missing")
            << QByteArray("<TET><Document><Pages><Page><Para><Text>A</Text></Para></Page></Pages></Document></TET>")
            << QStringList{} << false;
        QTest::newRow("Page missing")
            << QByteArray("<TET><Document><Pages><Content><Para><Text>A</Text></Para></Content></Pages></Document></TET>")
            << QStringList{} << false;
        QTest::newRow("Pages missing")
            << QByteArray("<TET><Document><Page><Content><Para><Text>A</Text></Para></Content></Page></Document></TET>")
            << QStringList{} << false;
        QTest::newRow("Document missing")
            << QByteArray("<TET><Pages><Page><Content><Para><Text>A</Text></Para></Content></Page></Pages></TET>")
            << QStringList{} << false;
        // Element names are matched case-sensitively, so a root of tet breaks the path.
        QTest::newRow("root is not TET")
            << QByteArray("<tet><Document><Pages><Page><Content><Para><Text>A</Text></Para></Content></Page></Pages>"
                          "</Document></tet>")
            << QStringList{} << false;
        // A lone declaration still counts as a node, so no no-content line is written.
        QTest::newRow("only a declaration: a node, but no path")
            << QByteArray("<?xml version=\"1.0\"?>") << QStringList{} << false;
        QTest::newRow("only a comment") << QByteArray("<!-- nothing -->") << QStringList{} << false;
        // With no node at all, the reader writes the no-content line and abandons the range.
        QTest::newRow("no node: empty") << QByteArray("") << QStringList{} << true;
        QTest::newRow("no node: white space") << QByteArray(" \n\t ") << QStringList{} << true;
        QTest::newRow("no node: not XML") << QByteArray("%PDF-1.7 garbage") << QStringList{} << true;
        QTest::newRow("stray closing tag: TinyXML still makes a node")
            << QByteArray("</TET>") << QStringList{} << false;
        // TinyXML keeps the partial tree, so both A and the unterminated B are written.
        QTest::newRow("unclosed TETML: TinyXML keeps what it read")
            << QByteArray("<TET><Document><Pages><Page><Content><Para><Text>A</Text></Para><Para><Text>B")
            << QStringList{"A", "B"} << false;
    }
    // Each row runs once per output form, with a fresh reader each time. run writes no byte order
    // mark, so the expected file has none.
    void table()
    {
        QFETCH(QByteArray, tetml);
        QFETCH(QStringList, paragraphs);
        QFETCH(bool, noContent);
        for (bool utf16 : {false, true}) {
            TetmlReader reader;
            PageOutcome outcome = PageOutcome::Continue;
            const QByteArray written =
                run(reader, tetml.constData(), utf16 ? OutputForm::Utf16Le : OutputForm::Utf8, &outcome);
            // noContent() is called before paragraphs() to match the order in which lines reach
            // the file.
            expected::TextFile want(utf16);
            if (noContent)
                want.noContent();
            want.paragraphs(paragraphs);
            QCOMPARE(written, want.bytes());
            QCOMPARE(outcome, noContent ? PageOutcome::AbandonRange : PageOutcome::Continue);
        }
    }

    // A null pointer is handled like input with no node.
    void nullTetmlHasNoNode()
    {
        TetmlReader reader;
        PageOutcome outcome = PageOutcome::Continue;
        QCOMPARE(run(reader, nullptr, OutputForm::Utf8, &outcome), QByteArray("NO XML Child!!!\r\n"));
        QCOMPARE(outcome, PageOutcome::AbandonRange);
        // In UTF-16LE the line end is also two-byte encoded: CR 00 LF 00.
        QCOMPARE(run(reader, nullptr, OutputForm::Utf16Le, &outcome),
                 expected::utf16le("NO XML Child!!!") + QByteArray("\r\0\n\0", 4));
    }

    // The XML document is reused for every page and cleared before each parse.
    void readerIsReusedAcrossPages()
    {
        TetmlReader reader;
        PageOutcome outcome = PageOutcome::Continue;
        // Each writePage starts a fresh file through run, so only that page's bytes are compared.
        QCOMPARE(run(reader, page("<Para><Text>one</Text></Para>").constData(), OutputForm::Utf8, &outcome),
                 QByteArray("one\r\n\r\n"));
        // The empty string parses to no node and writes the no-content line.
        QCOMPARE(run(reader, "", OutputForm::Utf8, &outcome), QByteArray("NO XML Child!!!\r\n"));
        QCOMPARE(run(reader, page("<Para><Text>two</Text></Para>").constData(), OutputForm::Utf8, &outcome),
                 QByteArray("two\r\n\r\n"));
        // Checked only after the third page: the AbandonRange of the second call does not carry
        // over.
        QCOMPARE(outcome, PageOutcome::Continue);
    }

    // The stream is flushed before every paragraph: after the page, another
    // reader of the file sees everything but the last paragraph.
    void flushBeforeEveryParagraph()
    {
        const std::string file = (m_dir.path() + "/flush.txt").toStdString();
        auto out = TextFileWriter::create(openForWriting(file), OutputForm::Utf8);
        QVERIFY(out);
        // The byte order mark is written first, so the mid-page read checks that it was flushed
        // along with the paragraphs.
        out->writeByteOrderMark();
        TetmlReader reader;
        reader.writePage(page("<Para><Text>A</Text></Para><Para><Text>B</Text></Para><Para><Text>C</Text></Para>")
                             .constData(),
                         *out);
        // Read before finish: A and B, each followed by CR LF CR LF, are on disk, while C is still
        // buffered.
        QCOMPARE(fixture::readBytes(file), std::string("\xEF\xBB\xBF" "A\r\n\r\nB\r\n\r\n"));
        // finish reports Complete and writes out the held paragraph C.
        QCOMPARE(out->finish(), nvpdf::FileState::Complete);
        QCOMPARE(fixture::readBytes(file), std::string("\xEF\xBB\xBF" "A\r\n\r\nB\r\n\r\nC\r\n\r\n"));
    }

    void paragraphsAcrossPageBreaks_data()
    {
        // secondPage is the number of the second Page; runsOn is set on page 1's second Para, and
        // continues on page 2's second Para.
        QTest::addColumn<int>("secondPage");
        QTest::addColumn<QByteArray>("runsOn");
        QTest::addColumn<QByteArray>("continues");
        QTest::addColumn<QStringList>("paragraphs");
        // The texts as written when nothing is joined. The raw line feed in "B\ninex-" is
        // condensed to a blank.
        const QStringList apart{"A", "B inex-", "1", "Head", "pensive end"};
        // Dehyphenate drops the trailing hyphen and joins without a blank: "inex-" plus "pensive"
        // gives "inexpensive". The joined paragraph takes B's place, ahead of "1" and "Head".
        QTest::newRow("goes on") << 2 << QByteArray("true") << QByteArray("dehyphenate")
                                 << QStringList{"A", "B inexpensive end", "1", "Head"};
        // The blank join keeps the hyphen and puts one blank between the two parts.
        QTest::newRow("after a blank") << 2 << QByteArray("true") << QByteArray("blank")
                                       << QStringList{"A", "B inex- pensive end", "1", "Head"};
        // An unrecognised continues value does not join.
        QTest::newRow("unknown join") << 2 << QByteArray("true") << QByteArray("sideways") << apart;
        QTest::newRow("runsOn not true") << 2 << QByteArray("false") << QByteArray("dehyphenate") << apart;
        // Page 3 does not directly follow page 1, so nothing is joined.
        QTest::newRow("pages apart") << 3 << QByteArray("true") << QByteArray("dehyphenate") << apart;
    }
    // The Page number and the Para attributes runsOn and continues decide
    // whether two pages' paragraphs are written as one.
    void paragraphsAcrossPageBreaks()
    {
        QFETCH(int, secondPage);
        QFETCH(QByteArray, runsOn);
        QFETCH(QByteArray, continues);
        QFETCH(QStringList, paragraphs);
        const std::string file = (m_dir.path() + "/breaks.txt").toStdString();
        auto out = TextFileWriter::create(openForWriting(file), OutputForm::Utf8);
        QVERIFY(out);
        // One reader and one writer serve both pages, because page 1's run-on paragraph is joined
        // only once page 2 arrives.
        TetmlReader reader;
        reader.writePage(page("<Para><Text>A</Text></Para><Para runsOn=\"" + runsOn
                              + "\"><Text>B\ninex-</Text></Para><Para><Text>1</Text></Para>")
                             .constData(),
                         *out);
        reader.writePage(page("<Para><Text>Head</Text></Para><Para continues=\"" + continues
                                  + "\"><Text>pensive end</Text></Para>",
                              secondPage)
                             .constData(),
                         *out);
        // finish writes out anything still held back after the second page.
        out->finish();
        QCOMPARE(QByteArray::fromStdString(fixture::readBytes(file)),
                 expected::TextFile(false).paragraphs(paragraphs).bytes());
    }

    // The rows on condensed blanks depend on this global TinyXML setting staying on.
    void condensingIsTinyXmlsDefault() { QVERIFY(TiXmlBase::IsWhiteSpaceCondensed()); }
};

QTEST_GUILESS_MAIN(TestTetmlReader)
#include "tst_TetmlReader.moc"
