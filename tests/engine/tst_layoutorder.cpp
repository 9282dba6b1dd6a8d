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

// The two-column page drawn turned by quarter turns: dirX, dirY is the way
// its lines read; each point maps from where the upright page has it.
void turn(SyntheticPage &page, float dirX, float dirY)
{
    const tet::layout::Box sheet = page.page().page;
    const float width = sheet.x1, height = sheet.y1;
    auto map = [&](float x, float y) -> std::pair<float, float> {
        if (dirY > 0)
            return {width - y, x};  // reads downwards
        if (dirY < 0)
            return {y, height - x};  // reads upwards
        return {width - x, height - y};  // upside down
    };
    auto mapBox = [&](const tet::layout::Box &box) {
        auto [x0, y0] = map(box.x0, box.y0);
        auto [x1, y1] = map(box.x1, box.y1);
        return tet::layout::Box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    };
    for (auto &line : page.drawn()) {
        for (auto &g : line.glyphs) {
            g.box = mapBox(g.box);
            std::tie(g.originX, g.originY) = map(g.originX, g.originY);
        }
        line.box = mapBox(line.box);
        line.dirX = dirX;
        line.dirY = dirY;
    }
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
    void sentenceEndingAColumn_data();
    void sentenceEndingAColumn();
    void headingBesideAShortLineStaysApart();
    void paragraphGoesOnPastFloatsAndFootnotes();
    void tablesReadRowByRow_data();
    void tablesReadRowByRow();
    void tablesAtTheLinePitchReadRowByRow_data();
    void tablesAtTheLinePitchReadRowByRow();
    void textBesideShortLinesStaysInColumns();
    void turnedTextReadsAsIfUpright_data();
    void turnedTextReadsAsIfUpright();
    void verticalColumnsReadRightToLeft();
    void letterBlocksReadFromTheTop();
    void wrappedLinesBesideAColumnStayJoined();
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

void LayoutOrderTest::sentenceEndingAColumn_data()
{
    QTest::addColumn<bool>("spreadFull");
    QTest::addColumn<QString>("nextStart");
    QTest::addColumn<bool>("indents");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("capital next, no indents") << false << "Meanwhile" << false << false;
    QTest::newRow("line spread to full width") << true << "Meanwhile" << false << true;
    QTest::newRow("paragraphs indented") << false << "Meanwhile" << true << true;
    QTest::newRow("small letter next") << false << "meanwhile" << false << true;
}

// The left column's last line ends a sentence a little short of the column
// edge, with no room for the right column's first word.
void LayoutOrderTest::sentenceEndingAColumn()
{
    QFETCH(bool, spreadFull);
    QFETCH(QString, nextStart);
    QFETCH(bool, indents);
    QFETCH(bool, goesOn);
    SyntheticPage page;
    column(page, runningLines.mid(0, 3), leftColumn, 100);
    const QString last = "its lines and so it ends right here.";
    if (spreadFull)
        page.justified(last, leftColumn, leftColumn + columnWidth, 136);
    else
        page.run(last, leftColumn, 136);
    const QString next = nextStart + " the right column begins with";
    page.justified(next, rightColumn, rightColumn + columnWidth, 100);
    page.run("a short line.", rightColumn, 112);
    if (indents) {
        page.justified("A third paragraph starts with an indent", rightColumn + 15, rightColumn + columnWidth, 124);
        page.run("and ends.", rightColumn, 136);
    }
    const QString first = (runningLines.mid(0, 3) << last).join(' ');
    QStringList expected = goesOn ? QStringList{first + " " + next + " a short line."}
                                  : QStringList{first, next + " a short line."};
    if (indents)
        expected << "A third paragraph starts with an indent and ends.";
    QCOMPARE(page.paragraphs(), expected);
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

void LayoutOrderTest::paragraphGoesOnPastFloatsAndFootnotes()
{
    // The paragraph at the foot of the left column has a footnote under it
    // and goes on in the right column below a table set there: it stays
    // one paragraph, and what interrupted it follows it.
    SyntheticPage page;
    column(page, runningLines, leftColumn, 130);
    const QString footnote = "1 A note in smaller type.";
    page.run(footnote, leftColumn, 184, 8);
    page.run("Hut", rightColumn, 100).run("Beds", rightColumn + 120, 100);
    page.run("Kessel", rightColumn, 112).run("40", rightColumn + 120, 112);
    const QStringList goesOn = {"next column where it goes on for one", "more line."};
    column(page, {goesOn[0]}, rightColumn, 148);
    page.run(goesOn[1], rightColumn, 160);
    QStringList paragraphs = page.paragraphs();
    QCOMPARE(paragraphs.takeFirst(), runningLines.join(' ') + " " + goesOn.join(' '));
    paragraphs.sort();
    QCOMPARE(paragraphs, (QStringList{footnote, "Hut Kessel Beds 40"}));
}

void LayoutOrderTest::tablesReadRowByRow_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void LayoutOrderTest::tablesReadRowByRow()
{
    // Three columns of cells under a line of text; the cells of the last
    // column read wrap onto a second line, so rows lie further apart than
    // lines. Right to left, each cell is one Hebrew word as long as the
    // English one, drawn reversed.
    QFETCH(bool, rightToLeft);
    SyntheticPage page;
    const QChar alef(0x05D0), bet(0x05D1);
    auto visual = [&](const QString &cell) { return rightToLeft ? QString(cell.size(), alef) + bet : cell; };
    auto logical = [&](const QString &cell) { return rightToLeft ? bet + QString(cell.size(), alef) : cell; };
    // Right to left, cells are set flush with their column's right edge.
    auto place = [&](const QString &cell, float column, float y) {
        const float width = visual(cell).size() * SyntheticPage::advance;
        page.run(visual(cell), rightToLeft ? column + columnWidth / 2 - width : column, y);
    };
    const QString text = "The huts along the ridge open at different times of the year.";
    page.run(text, 50, 70);
    const float columns[] = {50, 160, 270};
    const QStringList rows[] = {{"Kessel Hut", "1,742", "mid-June to late", "September"},
                                {"Grauwand Refuge", "2,215", "July and August", "only"},
                                {"Larchenalm", "1,390", "all year except", "November"}};
    QStringList expected = {text};
    float y = 100;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (int c = 0; c < 3; ++c) {
            const int column = rightToLeft ? 2 - c : c;
            place(row[c], columns[column], y);
            cells << logical(row[c]);
        }
        place(row[3], columns[rightToLeft ? 0 : 2], y + pitch);
        cells[2] += " " + logical(row[3]);
        expected << cells;
        y += 30;
    }
    QCOMPARE(page.paragraphs(), expected);
}

void LayoutOrderTest::tablesAtTheLinePitchReadRowByRow_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("three columns") << QList<QStringList>{{"Overnight stay", "Members", "Non-members"},
                                                         {"Bed in a dormitory", "24", "36"},
                                                         {"Private room for two", "41", "58"}};
    QTest::newRow("two columns") << QList<QStringList>{{"address", "= {Vienna, Austria},"},
                                                       {"year", "= 2024,"},
                                                       {"url", "= {https://example.org}"}};
}

void LayoutOrderTest::tablesAtTheLinePitchReadRowByRow()
{
    // Rows at the line pitch, so that each table column is a block of its
    // own; a caption above the first column and a wider line under it at
    // the same pitch are no cells.
    QFETCH(QList<QStringList>, rows);
    SyntheticPage page;
    const QString intro = "The huts along the ridge charge by the night, with breakfast, as follows in the "
                          "table.";
    page.run(intro, 50, 70);
    const QString caption = "Table 3. Prices per person";
    page.run(caption, 50, 100);
    const float columns[] = {50, 200, 300};
    QStringList expected = {intro, caption};
    float y = 112;
    for (const QStringList &row : rows) {
        for (int c = 0; c < row.size(); ++c)
            page.run(row[c], columns[c], y);
        expected << row;
        y += pitch;
    }
    const QString after = "and children under six stay free of charge.";
    page.run(after, 50, y);
    expected << after;
    QCOMPARE(page.paragraphs(), expected);
}

void LayoutOrderTest::textBesideShortLinesStaysInColumns()
{
    // A column of text beside a column of short lines on the same
    // baselines is no table: the text is read whole first.
    SyntheticPage page;
    column(page, runningLines, leftColumn, 100);
    const QStringList kit = {"Boots", "Rain gear", "Map", "Torch"};
    page.lines(kit, rightColumn, 100);
    QStringList paragraphs = page.paragraphs();
    QCOMPARE(paragraphs.takeFirst(), runningLines.join(' '));
    QCOMPARE(paragraphs.join(' '), kit.join(' '));
}

void LayoutOrderTest::turnedTextReadsAsIfUpright_data()
{
    QTest::addColumn<float>("dirX");
    QTest::addColumn<float>("dirY");
    QTest::newRow("turned clockwise") << 0.0f << 1.0f;
    QTest::newRow("turned counter-clockwise") << 0.0f << -1.0f;
    QTest::newRow("upside down") << -1.0f << 0.0f;
}

// A rotated page or text turned by the drawing matrix reads in its own
// direction, with the paragraphs it has upright.
void LayoutOrderTest::turnedTextReadsAsIfUpright()
{
    QFETCH(float, dirX);
    QFETCH(float, dirY);
    SyntheticPage page = twoColumnPage();
    turn(page, dirX, dirY);
    QCOMPARE(page.paragraphs(), twoColumnText);
}

void LayoutOrderTest::verticalColumnsReadRightToLeft()
{
    // Vertical Japanese drawn one upright character at a time down columns
    // that follow one another from right to left, with a heading column.
    const QString heading = QString::fromUtf8("\u65c5\u3068\u5473");  // 旅と味
    const QString text = QString::fromUtf8("\u6e29\u6cc9\u8857\u306e\u65c5\u9928\u306f\u3069\u3053\u3082\u6728"
                                           "\u9020\u306e\u53e4\u3044\u5efa\u7269\u3067\u5eca\u4e0b\u3092");
    SyntheticPage page;
    const float size = SyntheticPage::size;
    auto column = [&](const QString &characters, float x, float top) {
        for (int i = 0; i < characters.size(); ++i)
            page.run(characters.mid(i, 1), x, top + i * size);
    };
    column(heading, 400, 50 + 2 * size);
    const int perColumn = 8;
    for (int c = 0; c * perColumn < text.size(); ++c)
        column(text.mid(c * perColumn, perColumn), 380 - c * 1.6f * size, 50 + (c == 0 ? size : 0));
    QCOMPARE(page.paragraphs(), (QStringList{heading, text}));
}

void LayoutOrderTest::letterBlocksReadFromTheTop()
{
    // A sender's block set flush right, the address on the left below it,
    // a date on the right above a centred subject and a salutation on the
    // left: each line is its own and they come in the order met from the
    // top; the body is one paragraph.
    SyntheticPage page;
    const QStringList sender = {"Hartley Printers", "Unit 4, Canal Side", "Tel. 0113 496",
                                "quotes@hartley.example"};
    float y = 60;
    for (const QString &line : sender) {
        page.run(line, 540 - line.size() * SyntheticPage::advance, y);
        y += pitch;
    }
    const QStringList address = {"Ms Priya Raman", "Editor", "Northfield Poetry Society",
                                 "Harrogate HG2 8NB"};
    page.lines(address, 50, 130);
    page.run("Our ref. Q-2291", 50, 200).run("3 October 2023", 470, 212);
    page.run("Quotation for printing", 240, 240, 10, true);
    page.run("Dear Ms Raman,", 50, 270);
    const QString body = "Thank you for your enquiry of 14 September and for sending the manuscript of the "
                         "anthology, which we have now had a chance to look at with care.";
    page.paragraph(body, 50, 290, 490);
    page.run("With kind regards,", 50, 350);
    const QStringList signature = {"Thomas Byrne", "Production Manager"};
    page.lines(signature, 50, 390);
    const QStringList middle = {"Our ref. Q-2291", "3 October 2023", "Quotation for printing",
                                "Dear Ms Raman,", body, "With kind regards,"};
    QCOMPARE(page.paragraphs(), sender + address + middle + signature);
}

void LayoutOrderTest::wrappedLinesBesideAColumnStayJoined()
{
    // Narrow blocks of capitalised lines side by side are wrapped text in
    // columns (or cells), not addresses: their lines stay joined, and the
    // left one is read first though it starts lower.
    SyntheticPage page;
    page.lines({"Walkers Meet At", "Noon By The Old", "Mill Gate."}, 50, 112);
    page.lines({"Bring Boots And", "Rain Gear For", "The Ridge."}, 160, 100);
    QCOMPARE(page.paragraphs(), (QStringList{"Walkers Meet At Noon By The Old Mill Gate.",
                                             "Bring Boots And Rain Gear For The Ridge."}));
}

QTEST_APPLESS_MAIN(LayoutOrderTest)
#include "tst_layoutorder.moc"
