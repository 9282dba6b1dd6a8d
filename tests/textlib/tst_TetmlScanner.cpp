// The one-pass scan of the engine's TETML, checked against the XML parser:
// the same page from whatever the engine's writer makes, and a refusal of
// every other shape, which the parser then reads.
#include "TetmlParser.h"
#include "TetmlScanner.h"
#include "TetmlWriter.h"

#include <QtTest>

#include <string>
#include <vector>

using nvpdf::TetmlPage;
using Paragraphs = std::vector<std::string>;

// Lets Paragraphs be used as a QTest data column.
Q_DECLARE_METATYPE(Paragraphs)

namespace {

// Produces TETML with the engine's own writer. Page numbers are page + 6, so a single page gets
// number 7, which refusesOtherShapes replaces. The file name holds &, quotes and <, so the writer
// must escape it. When pages is greater than 1, several pages are written.
std::string written(const Paragraphs &paragraphs, tet::PageNotes notes = {},
                    const tet::layout::PageBreakMarks &marks = {}, int pages = 1)
{
    tet::TetmlWriter writer;
    writer.begin("folder/a & \"b\" <c>.pdf", 1234);
    for (int page = 1; page <= pages; ++page)
        writer.addPage(page + 6, paragraphs, notes, marks);
    writer.end();
    return writer.text();
}

// Flattens every field the comparisons rely on into one string, so a single QCOMPARE shows any
// difference between scanner and parser.
std::string describe(const TetmlPage &page)
{
    std::string text = "shape " + std::to_string(int(page.shape)) + " number " + std::to_string(page.number)
                       + (page.recognised ? " ocr" : "") + (page.showsImages ? " images" : "") + "\n";
    for (const auto &paragraph : page.paragraphs) {
        // An absent text prints as "(no text)", distinct from an empty text, which prints as "[]".
        text += paragraph.text ? "[" + std::string(*paragraph.text) + "]" : "(no text)";
        text += paragraph.runsOn ? " runsOn" : "";
        // continues is printed as its numeric value, so a different join kind shows up as a
        // different number.
        text += paragraph.continues ? " continues " + std::to_string(int(*paragraph.continues)) : "";
        text += "\n";
    }
    return text;
}

// Replaces only the first occurrence. When from is absent, it returns a "<from not found>" string
// in place of the text.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? "<" + from + " not found>" : text.replace(at, from.size(), to);
}

} // namespace

class TestTetmlScanner : public QObject {
    Q_OBJECT

private slots:
    void scansAsTheParserReads_data()
    {
        QTest::addColumn<Paragraphs>("paragraphs");
        QTest::newRow("plain") << Paragraphs{"One paragraph.", "Another one."};
        QTest::newRow("white space")
            << Paragraphs{"  leading and trailing  ", "inner \t\r\n runs\n\nof blanks"};
        QTest::newRow("markup characters") << Paragraphs{"a & b < c > d \"e\" 'f'", "ends with &", "<Para>"};
        QTest::newRow("beyond ASCII") << Paragraphs{"Ünïcödé — ﬁne 中文 😀", "\x7F delete"};
        // The same bytes appear at the start, after blanks and in the middle of a paragraph,
        // giving three cases for the skipping.
        QTest::newRow("marks skipped before text")
            << Paragraphs{"\xEF\xBB\xBFmark first", "  \xEF\xBB\xBF  mark after blanks",
                          "inner \xEF\xBB\xBF mark kept"};
        // Paragraphs with no character data, and a final "last" so the page still ends with a
        // paragraph that has text.
        QTest::newRow("no character data") << Paragraphs{"", "   ", "\n\t", "\xEF\xBB\xBF", "last"};
        QTest::newRow("dropped by the writer")
            << Paragraphs{"control \x01\x1F characters", "invalid \xFF\xC3 UTF-8"};
        // With no paragraph, the run-on index below becomes nullopt.
        QTest::newRow("no paragraph") << Paragraphs{};
    }
    // The same page as the parser reads, for every paragraph text, page
    // note and page-break mark the writer may put down.
    void scansAsTheParserReads()
    {
        QFETCH(Paragraphs, paragraphs);
        nvpdf::TetmlScanner scanner;
        nvpdf::TetmlParser parser;
        // Every combination of the two note flags.
        const std::vector<tet::PageNotes> notes{{false, false}, {true, false}, {false, true}, {true, true}};
        for (const tet::PageNotes note : notes) {
            for (const auto join : {tet::layout::LineBreak::Blank, tet::layout::LineBreak::Close,
                                    tet::layout::LineBreak::DropLast}) {
                // The marks combine the last paragraph's index (none when there are no
                // paragraphs), index 0 and the current join, so each row is written with marks
                // present.
                const auto last = paragraphs.empty() ? std::nullopt : std::optional(paragraphs.size() - 1);
                const tet::layout::PageBreakMarks marks{last, std::optional<std::size_t>(0), join};
                const std::string tetml = written(paragraphs, note, marks);
                TetmlPage scanned, parsed;
                // The scanner must accept everything the writer produces; the TETML itself is the
                // failure message.
                QVERIFY2(scanner.read(tetml.c_str(), scanned), tetml.c_str());
                // The parser's reading is the reference the scan must match.
                parser.read(tetml.c_str(), parsed);
                QCOMPARE(describe(scanned), describe(parsed));
            }
        }
    }

    void scansRawTextAsTheParserReads_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::newRow("form feeds and vertical tabs") << std::string("\v\f a\vb \f");
        QTest::newRow("control characters") << std::string("\x01 a\x1F");
        QTest::newRow("apostrophe entity") << std::string("it&apos;s");
    }
    // Text the writer never puts down, in the writer's shape.
    void scansRawTextAsTheParserReads()
    {
        QFETCH(std::string, text);
        // Puts the raw text into writer-shaped TETML by swapping it for the placeholder paragraph
        // "text x".
        const std::string tetml = replaced(written({"text x"}), "text x", text);
        nvpdf::TetmlScanner scanner;
        nvpdf::TetmlParser parser;
        TetmlPage scanned, parsed;
        QVERIFY(scanner.read(tetml.c_str(), scanned));
        parser.read(tetml.c_str(), parsed);
        QCOMPARE(describe(scanned), describe(parsed));
    }

    void refusesOtherShapes_data()
    {
        QTest::addColumn<std::string>("tetml");
        // Each row departs from this writer output in one way.
        const std::string plain = written({"text x"});
        QTest::newRow("empty") << std::string();
        // "x<" picks the last text byte before a closing tag, so the replacement lands inside
        // character data.
        QTest::newRow("character reference") << replaced(plain, "x<", "&#120;<");
        QTest::newRow("unknown entity") << replaced(plain, "x<", "&nbsp;<");
        QTest::newRow("foreign attribute") << replaced(plain, "<Para>", "<Para lang=\"en\">");
        QTest::newRow("comment") << replaced(plain, "</Content>", "<!-- note --></Content>");
        QTest::newRow("CDATA") << replaced(plain, "text x", "<![CDATA[text x]]>");
        QTest::newRow("unknown page join")
            << replaced(plain, "<Para>", "<Para continues=\"sideways\" x=\"\">");
        // Two pages written by the same writer: a shape the writer can make, yet one the scan
        // refuses.
        QTest::newRow("two pages") << written({"text"}, {}, {}, 2);
        // Drops the final two bytes of the document.
        QTest::newRow("cut short") << plain.substr(0, plain.size() - 2);
        QTest::newRow("trailing bytes") << plain + " ";
        // The page number no longer fits in 32 bits.
        QTest::newRow("huge page number") << replaced(plain, "number=\"7\"", "number=\"12345678901\"");
        QTest::newRow("invalid UTF-8") << replaced(plain, "x<", "\xC3<");
    }
    // Only the refusal is checked; the TetmlPage contents after a refused scan are not compared.
    void refusesOtherShapes()
    {
        QFETCH(std::string, tetml);
        nvpdf::TetmlScanner scanner;
        TetmlPage page;
        QVERIFY(!scanner.read(tetml.c_str(), page));
    }
};

QTEST_GUILESS_MAIN(TestTetmlScanner)
#include "tst_TetmlScanner.moc"
