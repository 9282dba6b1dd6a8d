// Paragraphs that run on across a page break: which paragraph of a page may
// run on, which paragraph of the next page goes on with it, and what the
// page break between them becomes.
#include "SyntheticPage.h"
#include "layout/PageBreaks.h"

#include <QtTest>

using namespace tet::layout;

namespace {

// The column runs from x 50 to x 250, 200 points wide, and each line sits 12 points below the one
// before.
constexpr float left = 50, right = 250, pitch = 12;

// How the last line of the first page ends.
enum class End { Justified, Natural, Short, Alone };

// What marksOf reads back from the two pages; an unset optional means the page carries no such
// mark.
struct Break {
    std::optional<QString> runsOn;     // the first line of the paragraph marked on the first page
    std::optional<QString> continues;  // the first line of the paragraph marked on the second page
    // Taken from the second page's marks, so it stays Blank in every row that expects no
    // continuation.
    LineBreak join = LineBreak::Blank;
};

// The paragraph index must hold a value and name a paragraph with at least one line, because it is
// dereferenced and front() is taken unchecked; marksOf only calls this after testing the optional.
QString firstLine(const PageLayout &page, std::optional<std::size_t> paragraph)
{
    return QString::fromStdU32String(page.lines[page.paragraphs[*paragraph].front()].text);
}

// Lays out both pages in turn, as the engine does, and reads their marks.
Break marksOf(const SyntheticPage &first, const SyntheticPage &second, int secondNumber)
{
    Vocabulary vocabulary;
    // One PageBreaks instance serves both mark calls, so whatever it keeps from the first page is
    // there when the second page is marked.
    PageBreaks breaks;
    const PageLayout one = analysePage(first.page()), two = analysePage(second.page());
    vocabulary.addPage(1, one);
    // Page 1 is added and marked before the second page enters the vocabulary, so its mark cannot
    // draw on the second page's words.
    const PageBreakMarks before = breaks.mark(1, one, vocabulary);
    vocabulary.addPage(secondNumber, two);
    const PageBreakMarks after = breaks.mark(secondNumber, two, vocabulary);
    Break result;
    // Only the first page's runsOn and the second page's continues and join are compared; the
    // other marks of each page are ignored.
    if (before.runsOn)
        result.runsOn = firstLine(one, before.runsOn);
    if (after.continues)
        result.continues = firstLine(two, after.continues);
    result.join = after.join;
    return result;
}

// The first line of the first page in every row except End::Alone, and so the expected runsOn
// text.
const QString bodyStart = "the first paragraph begins here and it";

} // namespace

// Registers both enums with the meta-type system, so that they can be test-data columns and be
// read back with QFETCH.
Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(LineBreak)

class LayoutPageBreaksTest : public QObject {
    Q_OBJECT
private slots:
    void paragraphGoesOnAtTheTopOfTheNextPage_data();
    void paragraphGoesOnAtTheTopOfTheNextPage();
};

void LayoutPageBreaksTest::paragraphGoesOnAtTheTopOfTheNextPage_data()
{
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<End>("end");
    QTest::addColumn<QString>("nextLine");
    // Added to x on the second page's first line only.
    QTest::addColumn<float>("indent");
    QTest::addColumn<bool>("headingFirst");
    QTest::addColumn<bool>("furniture");
    QTest::addColumn<bool>("indentedParagraphs");
    // The second page's number; the first page is always page 1.
    QTest::addColumn<int>("nextPage");
    // Whether the second page is expected to carry a continues mark at all.
    QTest::addColumn<bool>("joins");
    QTest::addColumn<LineBreak>("join");

    // Lines of about 38 to 40 characters, which fill the 200-point column when set justified.
    const QString full = "runs on over several lines of the text";
    const QString plain = "that all reach the right edge of column";
    const QString sentence = "and this line ends with a sentence.";
    const QString capital = "Meanwhile the text goes on on this page";
    // Justified lines fill the column, natural ones end a word short of it.
    QTest::newRow("full last line") << full << End::Justified << plain << 0.0f << false << false << false << 2
                                    << true << LineBreak::Blank;
    // The cut word is expected to be rejoined without its hyphen.
    QTest::newRow("word broken at the page end")
        << "and the last line ends with a word inex-" << End::Justified << "pensive and the text goes on from here"
        << 0.0f << false << false << false << 2 << true << LineBreak::DropLast;
    // A capital after the hyphen is expected to keep it, giving "East-West".
    QTest::newRow("real hyphen at the page end")
        << "the new road is to run along the East-" << End::Justified << "West axis of the town and on to the sea"
        << 0.0f << false << false << false << 2 << true << LineBreak::Close;
    // A page number on the first page and a running header on the second are not expected to stop
    // the join.
    QTest::newRow("header, footer and page number between")
        << full << End::Justified << plain << 0.0f << false << true << false << 2 << true << LineBreak::Blank;
    QTest::newRow("short last line") << "that ends short." << End::Short << plain << 0.0f << false << false << false
                                     << 2 << false << LineBreak::Blank;
    QTest::newRow("indented first line") << full << End::Justified << plain << 15.0f << false << false << false << 2
                                         << false << LineBreak::Blank;
    QTest::newRow("heading first") << full << End::Justified << plain << 0.0f << true << false << false << 2 << false
                                   << LineBreak::Blank;
    QTest::newRow("list item first") << full << End::Justified << QString::fromUtf8("• an item of a list starts the page")
                                     << 0.0f << false << false << false << 2 << false << LineBreak::Blank;
    QTest::newRow("pages apart") << full << End::Justified << plain << 0.0f << false << false << false << 3 << false
                                 << LineBreak::Blank;
    QTest::newRow("one line alone on its page")
        << full << End::Alone << plain << 0.0f << false << false << false << 2 << false << LineBreak::Blank;
    // A period at a line that ends short of the column, followed by a capital, is taken as a
    // paragraph end.
    QTest::newRow("sentence ends, capital starts") << sentence << End::Natural << capital << 0.0f << false << false
                                                   << false << 2 << false << LineBreak::Blank;
    // When the next page marks its paragraphs by indents, its unindented first line is expected to
    // go on with the paragraph despite the sentence end.
    QTest::newRow("sentence ends, paragraphs indented") << sentence << End::Natural << capital << 0.0f << false
                                                        << false << true << 2 << true << LineBreak::Blank;
    // A line spread to the right edge is expected to run on even though it ends a sentence.
    QTest::newRow("sentence ends on a line spread full") << sentence << End::Justified << capital << 0.0f << false
                                                         << false << false << 2 << true << LineBreak::Blank;
}

void LayoutPageBreaksTest::paragraphGoesOnAtTheTopOfTheNextPage()
{
    QFETCH(QString, lastLine);
    QFETCH(End, end);
    QFETCH(QString, nextLine);
    QFETCH(float, indent);
    QFETCH(bool, headingFirst);
    QFETCH(bool, furniture);
    QFETCH(bool, indentedParagraphs);
    QFETCH(int, nextPage);
    QFETCH(bool, joins);
    QFETCH(LineBreak, join);

    SyntheticPage first;
    float y = 100;
    // Two full lines at y 100 and 112; std::exchange draws each line at the current y and moves y
    // on by pitch, so the last line lands at 124.
    if (end != End::Alone) {
        for (const QString &text : {bodyStart, QString("goes on in a second line and then in a")})
            first.justified(text, left, right, std::exchange(y, y + pitch));
    }
    // Only End::Justified spreads the last line to the right edge; the other ends draw it at its
    // natural width from the left.
    if (end == End::Justified)
        first.justified(lastLine, left, right, y);
    else
        first.run(lastLine, left, y);
    if (furniture)
        first.run("Page 1", 135, 400);

    SyntheticPage second;
    if (furniture)
        second.run("The Garden Journal", left, 40).run("Spring 2024", 195, 40);
    // A bold heading 16 points above the first body line, at body size.
    if (headingFirst)
        second.run("Planting Out", left, 84, 10, true);
    second.justified(nextLine, left + indent, right, 100);
    second.justified("and it goes on here for one more line of", left, right, 112);
    // The short "text." closes the paragraph that goes on from the first page.
    second.run("text.", left, 124);
    if (indentedParagraphs) {
        // An indented paragraph follows, which gives the page a first-line indent to set against
        // its unindented first line.
        second.justified("Another paragraph starts with an indent", left + 15, right, 136);
        second.run("and ends.", left, 148);
    }

    const Break marks = marksOf(first, second, nextPage);
    QCOMPARE(marks.continues.has_value(), joins);
    // Rows that expect no join check nothing more.
    if (!joins)
        return;
    // With End::Alone the last line is the paragraph's only line, so it is also its first.
    QCOMPARE(*marks.runsOn, end == End::Alone ? lastLine : bodyStart);
    QCOMPARE(*marks.continues, nextLine);
    QCOMPARE(marks.join, join);
}

QTEST_APPLESS_MAIN(LayoutPageBreaksTest)
#include "tst_layoutpagebreaks.moc"
