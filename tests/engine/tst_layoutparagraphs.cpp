#include "SyntheticPage.h"

#include <QtTest>

namespace {

constexpr float left = 50, right = 250, pitch = 12;

// Full lines, set justified from x to x + 200.
void fullLines(SyntheticPage &page, const QStringList &texts, float x, float y)
{
    for (const QString &text : texts) {
        page.justified(text, x, x + (right - left), y);
        y += pitch;
    }
}

QString joined(const QStringList &lines)
{
    return lines.join(' ');
}

// Lines of 38 to 40 characters, which fill the 200 points of a column
// with word spaces of well under an em.
const QStringList first = {"the first paragraph begins here and it", "runs on over several lines of the text",
                           "that all reach the right edge of column"};
const QStringList second = {"a second paragraph follows on the next", "line and it also fills every line of the",
                            "column right up to the very right edge"};

} // namespace

class LayoutParagraphsTest : public QObject {
    Q_OBJECT
private slots:
    void paragraphEnds_data();
    void paragraphEnds();
    void linesOfOneParagraphStayTogether();
    void listItemsAreParagraphs_data();
    void listItemsAreParagraphs();
    void headingsStandAlone_data();
    void headingsStandAlone();
    void indentedOneLineParagraphsStaySeparate();
    void footnotesStandApart();
    void linesOfANarrowBlockStandAlone();
    void rightToLeftParagraphEnds_data();
    void rightToLeftParagraphEnds();
    void overfullRightToLeftLineStaysInItsParagraph();
};

void LayoutParagraphsTest::paragraphEnds_data()
{
    QTest::addColumn<float>("indent");
    QTest::addColumn<float>("gap");
    QTest::addColumn<bool>("shortLastLine");
    QTest::newRow("first-line indent") << 15.0f << 0.0f << false;
    QTest::newRow("vertical space") << 0.0f << 8.0f << false;
    QTest::newRow("short last line") << 0.0f << 0.0f << true;
}

// Every line of both paragraphs is full, except where the row asks for a
// short last line; only the row's one signal separates them.
void LayoutParagraphsTest::paragraphEnds()
{
    QFETCH(float, indent);
    QFETCH(float, gap);
    QFETCH(bool, shortLastLine);
    SyntheticPage page;
    QStringList firstLines = first;
    if (shortLastLine)
        firstLines.last() = "that ends short.";
    fullLines(page, firstLines.mid(0, 2), left, 100);
    if (shortLastLine)
        page.run(firstLines.last(), left, 124);
    else
        fullLines(page, firstLines.mid(2), left, 124);
    const float y = 136 + gap;
    page.justified(second[0], left + indent, right, y);
    fullLines(page, second.mid(1), left, y + pitch);
    QCOMPARE(page.paragraphs(), (QStringList{joined(firstLines), joined(second)}));
}

void LayoutParagraphsTest::linesOfOneParagraphStayTogether()
{
    // Indented first line, loose lines, a ragged last line: one paragraph.
    SyntheticPage page;
    const QString text = "Running a heritage railway is in the words of one volunteer ninety per cent paperwork "
                         "and ten per cent coal so the society keeps its records with great care";
    page.paragraph(text, left, 100, right - left, 15);
    QCOMPARE(page.paragraphs(), QStringList{text});
}

void LayoutParagraphsTest::listItemsAreParagraphs_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<float>("textIndent");
    QTest::addColumn<bool>("labelDrawnApart");
    QTest::addColumn<float>("labelSize");
    QTest::addColumn<float>("labelRise");
    const QString bullet(QChar(0x2022));
    QTest::newRow("numbered clause, hanging") << "2.1" << 15.0f << false << 10.0f << 0.0f;
    QTest::newRow("bullet drawn apart") << bullet << 15.0f << true << 10.0f << 0.0f;
    QTest::newRow("number, lines under the label") << "3." << 0.0f << false << 10.0f << 0.0f;
    // Slides draw the bullet in a smaller size, centred on the text's
    // x-height: off the text's baseline, but on its line.
    QTest::newRow("small raised bullet") << bullet << 10.0f << true << 6.0f << 3.0f;
}

void LayoutParagraphsTest::listItemsAreParagraphs()
{
    QFETCH(QString, label);
    QFETCH(float, textIndent);
    QFETCH(bool, labelDrawnApart);
    QFETCH(float, labelSize);
    QFETCH(float, labelRise);
    SyntheticPage page;
    const QStringList items[] = {{"the supplier shall deliver the goods", "within thirty days of the order date", "in full"},
                                 {"risk in the goods passes over to the", "customer on delivery at the address", "given"}};
    QStringList expected;
    float y = 100;
    for (const QStringList &item : items) {
        const float textX = left + textIndent;
        if (labelDrawnApart) {
            page.run(label, left, y - labelRise, labelSize);
            page.justified(item[0], textX, right, y);
        } else {
            page.justified(label + " " + item[0], left, right, y);
        }
        fullLines(page, {item[1]}, textX, y + pitch);
        page.run(item[2], textX, y + 2 * pitch);
        expected << label + " " + joined(item);
        y += 3 * pitch;
    }
    QCOMPARE(page.paragraphs(), expected);
}

void LayoutParagraphsTest::headingsStandAlone_data()
{
    QTest::addColumn<float>("headingSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("larger type") << 14.0f << false;
    QTest::newRow("bold at body size") << 10.0f << true;
}

void LayoutParagraphsTest::headingsStandAlone()
{
    QFETCH(float, headingSize);
    QFETCH(bool, bold);
    SyntheticPage page;
    page.run("Stocks and Sauces", left, 100, headingSize, bold);
    fullLines(page, first, left, 100 + pitch);
    QCOMPARE(page.paragraphs(), (QStringList{"Stocks and Sauces", joined(first)}));
}

void LayoutParagraphsTest::indentedOneLineParagraphsStaySeparate()
{
    // Dialogue after a paragraph: each indented line is a paragraph of its
    // own, even where the line is full.
    SyntheticPage page;
    fullLines(page, first, left, 100);
    const QStringList lines = {"\"I could,\" Arthur agreed, and then he", "\"But then what would I do at eleven?\""};
    float y = 100 + 3 * pitch;
    for (const QString &line : lines) {
        page.justified(line, left + 15, right, y);
        y += pitch;
    }
    QCOMPARE(page.paragraphs(), QStringList{joined(first)} + lines);
}

void LayoutParagraphsTest::footnotesStandApart()
{
    // A mark after a word in the body, and two footnotes in smaller type
    // at the foot, each opening with its raised mark: the body keeps its
    // mark, and each footnote is a paragraph of its own.
    SyntheticPage page;
    fullLines(page, {first[0], first[1]}, left, 100);
    page.run("was found in 1987", left, 124);
    const float markX = left + 17 * SyntheticPage::advance;
    page.run("2", markX, 121, 6);
    page.run("show it", markX + 6, 124);
    const float small = 8, footY = 200;
    auto footnote = [&](const QString &mark, const QString &text, float y) {
        page.run(mark, left, y - 3, 5);
        page.run(text, left + 3, y, small);
    };
    footnote("1", "The roll survives only as a copy.", footY);
    footnote("2", "Excavation report of the county unit.", footY + 10);
    QCOMPARE(page.paragraphs(), (QStringList{joined({first[0], first[1], "was found in 19872 show it"}),
                                             "1 The roll survives only as a copy.",
                                             "2 Excavation report of the county unit."}));
}

void LayoutParagraphsTest::linesOfANarrowBlockStandAlone()
{
    // An address block above a letter's body: its lines are far shorter than
    // the page's text, and each ends where the next line's first word would
    // still have fitted.
    SyntheticPage page;
    const QStringList address = {"Ms Priyanka Ramanathan", "Editor", "Northfield Poetry Society Ltd"};
    page.lines(address, left, 100);
    const QStringList body = {"Thank you for your enquiry of 14 September and for sending the whole manuscript",
                              "of the anthology to us. We have now had a chance to look at the text and the art."};
    page.justified(body[0], left, left + 500, 150);
    page.run(body[1], left, 162);
    QCOMPARE(page.paragraphs(), address + QStringList{joined(body)});
}

void LayoutParagraphsTest::rightToLeftParagraphEnds_data()
{
    QTest::addColumn<float>("indent");
    QTest::addColumn<bool>("shortLastLine");
    QTest::newRow("short last line") << 0.0f << true;
    QTest::newRow("first-line indent at the right") << 15.0f << false;
}

// Hebrew set flush right: a paragraph's short last line and a first-line
// indent are measured from the right edge.
void LayoutParagraphsTest::rightToLeftParagraphEnds()
{
    QFETCH(float, indent);
    QFETCH(bool, shortLastLine);
    const QString a(QChar(0x05D0)), b(QChar(0x05D1)), g(QChar(0x05D2)), d(QChar(0x05D3));
    // Logical lines of 41 characters, justified; drawn reversed, as the page
    // shows them.
    const QString word = a + b + g + d + a;
    const QString full = QStringList(7, word).join(QChar(0x20));
    const QString firstLast = shortLastLine ? a + b + g + " " + d : full;
    const QStringList firstParagraph = {full, full, firstLast}, secondParagraph = {full, full};
    SyntheticPage page;
    float y = 100;
    auto drawRightToLeft = [&](const QString &logical, float lineIndent) {
        QString visual = logical;
        std::reverse(visual.begin(), visual.end());
        if (logical.size() == full.size())
            page.justified(visual, left, right - lineIndent, y);
        else
            page.run(visual, right - visual.size() * SyntheticPage::advance, y);
        y += pitch;
    };
    for (const QString &line : firstParagraph)
        drawRightToLeft(line, 0);
    drawRightToLeft(secondParagraph[0], indent);
    drawRightToLeft(secondParagraph[1], 0);
    QCOMPARE(page.paragraphs(), (QStringList{joined(firstParagraph), joined(secondParagraph)}));
}

// A line too long for its column (a long address in Hebrew text) sticks
// out at its start, the right: no indent that would start a paragraph.
void LayoutParagraphsTest::overfullRightToLeftLineStaysInItsParagraph()
{
    const QString a(QChar(0x05D0)), b(QChar(0x05D1)), g(QChar(0x05D2));
    const QString word = a + b + g + a;
    const QStringList logical = {QStringList(7, word).join(' '), QStringList(9, word).join(' '),
                                 QStringList(3, word).join(' ')};
    const float ends[] = {right - 15, right + 40, right};
    SyntheticPage page;
    float y = 100;
    for (int i = 0; i < 3; ++i) {
        QString visual = logical[i];
        std::reverse(visual.begin(), visual.end());
        if (i < 2)
            page.justified(visual, left, ends[i], y);
        else
            page.run(visual, right - visual.size() * SyntheticPage::advance, y);
        y += pitch;
    }
    QCOMPARE(page.paragraphs(), QStringList{joined(logical)});
}

QTEST_APPLESS_MAIN(LayoutParagraphsTest)
#include "tst_layoutparagraphs.moc"
