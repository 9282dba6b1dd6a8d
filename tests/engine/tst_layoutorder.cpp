#include "SyntheticPage.h"

#include <QtTest>

#include <algorithm>

namespace {

constexpr float pitch = 12, columnWidth = 200;
constexpr float leftColumn = 50, rightColumn = 270;  // a gutter of 2 ems

// Lines of 38 to 40 characters, which fill a column.
const QStringList runningLines = {"the first paragraph begins here and it", "runs down the whole of the left column",
                                  "of the page without a break in any of",
                                  "its lines so that it goes on into the"};
const QString runningEnd = "next column and ends there.";
const QStringList nextLines = {"A second paragraph follows it", "on the lines below."};

void column(SyntheticPage &page, const QStringList &lines, float x, float y)
{
    for (const QString &line : lines) {
        page.justified(line, x, x + columnWidth, y);
        y += pitch;
    }
}

// A title over two columns whose rows share baselines; the first paragraph
// runs from the foot of the left column into the right one, the second
// starts there with an indent.
SyntheticPage twoColumnPage()
{
    SyntheticPage page;
    page.run("Two Columns", 200, 70, 16);
    column(page, runningLines, leftColumn, 100);
    page.run(runningEnd, rightColumn, 100);
    page.run(nextLines[0], rightColumn + 15, 112);
    page.run(nextLines[1], rightColumn, 124);
    return page;
}

const QStringList twoColumnText = {"Two Columns", runningLines.join(' ') + " " + runningEnd, nextLines.join(' ')};

} // namespace

class LayoutOrderTest : public QObject {
    Q_OBJECT
private slots:
    void columnsReadOneAfterTheOther();
    void drawingOrderDoesNotMatter();
    void runningHeaderAndFooterStayApart();
    void titleOverColumnsComesFirst();
    void indentedColumnTopStartsAParagraph();
    void headingBesideAShortLineStaysApart();
};

void LayoutOrderTest::columnsReadOneAfterTheOther()
{
    QCOMPARE(twoColumnPage().paragraphs(), twoColumnText);
}

void LayoutOrderTest::drawingOrderDoesNotMatter()
{
    // Drawn bottom up, right column first, each line in two runs.
    SyntheticPage page = twoColumnPage();
    auto &drawn = page.drawn();
    std::reverse(drawn.begin(), drawn.end());
    std::stable_partition(drawn.begin(), drawn.end(),
                          [](const tet::layout::TextLine &line) { return line.box.x0 >= rightColumn; });
    QCOMPARE(page.paragraphs(), twoColumnText);
}

void LayoutOrderTest::runningHeaderAndFooterStayApart()
{
    SyntheticPage page = twoColumnPage();
    page.run("Journal of Things", leftColumn, 40, 8).run("Autumn 2024", 400, 40, 8);
    page.run("Members only", leftColumn, 400, 8).run("Page 3", 440, 400, 8);
    const QStringList header = {"Journal of Things", "Autumn 2024"}, footer = {"Members only", "Page 3"};
    QCOMPARE(page.paragraphs(), header + twoColumnText + footer);
}

void LayoutOrderTest::titleOverColumnsComesFirst()
{
    // A masthead over the second and third of three columns, and a short
    // line at the left below it: the masthead is read first.
    SyntheticPage page;
    page.run("Stargazers Circle News", 230, 50, 24);
    page.run("Issue 31", 50, 80, 10, true);
    const float columns[] = {50, 220, 390};
    QStringList expected = {"Stargazers Circle News", "Issue 31"};
    for (int i = 0; i < 3; ++i) {
        const QString text = QString("column %1 starts with a long line").arg(i + 1);
        page.lines({text, "and ends here."}, columns[i], 110);
        expected << text + " and ends here.";
    }
    QCOMPARE(page.paragraphs(), expected);
}

void LayoutOrderTest::indentedColumnTopStartsAParagraph()
{
    SyntheticPage page;
    column(page, runningLines, leftColumn, 100);
    page.justified("a new paragraph starts at the top", rightColumn + 15, rightColumn + columnWidth, 100);
    page.run("of the right column.", rightColumn, 112);
    QCOMPARE(page.paragraphs(), (QStringList{runningLines.join(' '),
                                             "a new paragraph starts at the top of the right column."}));
}

void LayoutOrderTest::headingBesideAShortLineStaysApart()
{
    // A narrow gutter (1.2 ems); a larger bold heading in the right column
    // shares its baseline with the short last line of the left column, and
    // a heading at the foot of the left column does not run on into the
    // heading at the top of the right one.
    SyntheticPage page;
    const float right = 262;
    page.run("Column Heading", leftColumn, 88, 12, true);
    column(page, runningLines.mid(0, 3), leftColumn, 100);
    page.run("a short last line ends it.", leftColumn, 136);
    page.run("Top Heading", right, 88, 12, true);
    column(page, runningLines.mid(0, 3), right, 100);
    page.run("Dark Skies", right, 136, 12, true);
    page.run("and a last paragraph.", right, 148);
    const QString left = runningLines.mid(0, 3).join(' ');
    QCOMPARE(page.paragraphs(), (QStringList{"Column Heading", left + " a short last line ends it.", "Top Heading",
                                             left, "Dark Skies", "and a last paragraph."}));
}

QTEST_APPLESS_MAIN(LayoutOrderTest)
#include "tst_layoutorder.moc"
