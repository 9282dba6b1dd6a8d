// The pure steps around recognition: which pages need it, and how its words
// become the glyph lines the layout reads.
#include "layout/Layout.h"
#include "ocr/GreyImage.h"
#include "ocr/RecognisedPage.h"
#include "ocr/TextLayer.h"

#include <QtTest>

#include <cmath>

using tet::RecognisedLine;
using tet::RecognisedPage;
using tet::RecognisedWord;

namespace {

// A line of words written left to right from x in symbols 20 px wide with
// 4 px between them and 12 px between words, on a baseline through (x, y)
// that falls by `slope` per pixel.
RecognisedLine lineOf(const std::u32string &text, float x, float y, float slope = 0)
{
    // Symbol boxes are 22 px tall and rest on the baseline. For "ab c" at x = 100 the boxes span
    // 100-120, 124-144 and 156-176, and the baseline ends at 180.
    RecognisedLine line;
    line.ascent = 30;
    line.descent = 8;
    line.words.emplace_back();
    float at = x;
    for (char32_t c : text) {
        if (c == U' ') {
            line.words.emplace_back();
            // With the 4 px already left after the previous symbol, this makes the 12 px word gap.
            // Two spaces in a row leave an empty word behind, as does a leading space.
            at += 8;
            continue;
        }
        // The drop is measured from the line's start, so the first symbol sits on (x, y) and each
        // later one lies lower on the image by slope times its offset.
        const float base = y + slope * (at - x);
        line.words.back().symbols.push_back({std::u32string(1, c), {at, base - 22, at + 20, base}});
        at += 24;
    }
    line.baselineX0 = x;
    line.baselineY0 = y;
    // The baseline ends 4 px past the last symbol's right edge, where the loop left at.
    line.baselineX1 = at;
    line.baselineY1 = y + slope * (at - x);
    return line;
}

// 2000 px square at 4 px per point gives a page of 500 by 500 points.
RecognisedPage pageOf(std::vector<RecognisedLine> lines)
{
    RecognisedPage page;
    page.width = 2000;
    page.height = 2000;
    page.pixelsPerPoint = 4;
    page.lines = std::move(lines);
    return page;
}

std::u32string textOf(const tet::layout::TextLine &line)
{
    std::u32string text;
    for (const auto &glyph : line.glyphs)
        text += glyph.c;
    return text;
}

// One line of glyphs carrying the given code points, with every other field fixed, so the cases
// differ only in their characters.
tet::layout::PageText glyphsOf(const std::u32string &text)
{
    tet::layout::PageText page;
    page.lines.emplace_back();
    for (char32_t c : text)
        page.lines.back().glyphs.push_back({c, {}, 10, 0, 0, 0});
    return page;
}

} // namespace

class RecognisedTextTest : public QObject {
    Q_OBJECT
private slots:
    void decidesWhenAPageNeedsRecognition_data();
    void decidesWhenAPageNeedsRecognition();
    void levelsASkewedPageAndKeepsItsLineOrder();
    void partsWordsButNotChineseCharacters();
    void lettersSharingABoxStayTwoLetters();
    void recognisesMisreadBullets_data();
    void recognisesMisreadBullets();
    void turnsImagesClockwise();
    void findsTheInkiestBandOfWholeLines_data();
    void findsTheInkiestBandOfWholeLines();
    void cutsBetweenLinesAtSharesOfTheInk_data();
    void cutsBetweenLinesAtSharesOfTheInk();
};

void RecognisedTextTest::decidesWhenAPageNeedsRecognition_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("glyphs");
    QTest::addColumn<bool>("recognise");
    const int never = int(tet::OcrMode::Never), automatic = int(tet::OcrMode::Auto), always = int(tet::OcrMode::Always);
    // U+FFFD glyphs stand for characters with no Unicode mapping. The cases put the automatic
    // threshold between 2 readable glyphs of 22, which is still recognised, and 20 of 40, which is
    // not.
    const QString unmapped(20, QChar(0xFFFD));
    QTest::newRow("auto, no glyphs") << automatic << "" << true;
    QTest::newRow("auto, blanks only") << automatic << "   " << true;
    QTest::newRow("auto, text") << automatic << "Hello world" << false;
    QTest::newRow("auto, no Unicode at all") << automatic << unmapped << true;
    QTest::newRow("auto, almost no Unicode") << automatic << unmapped + "ab" << true;
    QTest::newRow("auto, private-use codes") << automatic << QString(10, QChar(0xE012)) << true;
    QTest::newRow("auto, half without Unicode") << automatic << unmapped + QString(20, 'a') << false;
    QTest::newRow("never, no glyphs") << never << "" << false;
    QTest::newRow("always, text") << always << "Hello world" << true;
}

void RecognisedTextTest::decidesWhenAPageNeedsRecognition()
{
    QFETCH(int, mode);
    QFETCH(QString, glyphs);
    QFETCH(bool, recognise);
    // toStdU32String gives one code point per QChar here, since every test string lies in the
    // Basic Multilingual Plane.
    const std::u32string text = glyphs.toStdU32String();
    QCOMPARE(tet::needsRecognition(tet::OcrMode(mode), glyphsOf(text)), recognise);
}

// Two columns scanned 1.5 degrees askew: the right column's lines lie
// lower on the image than the left column's lines of the same row, by most
// of a line spacing. Levelled, each row shares one baseline again, and the
// two lines of each column form one paragraph.
void RecognisedTextTest::levelsASkewedPageAndKeepsItsLineOrder()
{
    const float slope = std::tan(1.5f * 3.14159265f / 180);
    // drop is about 26.2 px (tan 1.5° ≈ 0.0262 over the 1000 px between the columns' starts). It
    // puts each right line on the same tilted baseline as its left-column row, and the rows are 60
    // px apart.
    const float right = 1100, drop = slope * (right - 100);
    const tet::layout::PageText page = tet::pageTextFrom(pageOf({
        lineOf(U"left column starts here", 100, 500, slope),
        lineOf(U"and goes on", 100, 560, slope),
        lineOf(U"right column starts here", right, 500 + drop, slope),
        lineOf(U"and ends there", right, 560 + drop, slope),
    }));
    QCOMPARE(page.lines.size(), std::size_t(4));
    for (int row = 0; row < 2; ++row)
        QVERIFY(std::fabs(page.lines[row].glyphs.front().originY - page.lines[row + 2].glyphs.front().originY) < 0.5f);

    const tet::layout::PageLayout analysed = tet::layout::analysePage(page);
    std::vector<std::string> paragraphs = tet::layout::paragraphTexts(analysed, tet::layout::Vocabulary());
    QStringList texts;
    for (const std::string &paragraph : paragraphs)
        texts += QString::fromStdString(paragraph).simplified();
    QCOMPARE(texts, QStringList({"left column starts here and goes on", "right column starts here and ends there"}));
}

void RecognisedTextTest::partsWordsButNotChineseCharacters()
{
    // Single Chinese characters recognised as separate words are joined. Spaces next to Latin
    // words, including those around 李, are kept.
    const tet::layout::PageText page = tet::pageTextFrom(pageOf({lineOf(U"社 区 花园 and 李 go", 100, 500)}));
    QCOMPARE(page.lines.size(), std::size_t(1));
    QCOMPARE(textOf(page.lines.front()), std::u32string(U"社区花园 and 李 go"));
}

// Recognition may give the two letters of "oo" one box between them.
void RecognisedTextTest::lettersSharingABoxStayTwoLetters()
{
    RecognisedLine line = lineOf(U"look", 100, 500);
    auto &symbols = line.words.front().symbols;
    // This is the union of the two o boxes, 124-144 and 148-168 px, given to both symbols. The
    // checks below require it to be shared out so x0 still rises, and the 4 px gaps inside the
    // word close.
    symbols[1].box = {124, 478, 168, 500};
    symbols[2].box = symbols[1].box;
    const tet::layout::PageText page = tet::pageTextFrom(pageOf({line}));
    const auto &glyphs = page.lines.front().glyphs;
    QCOMPARE(textOf(page.lines.front()), std::u32string(U"look"));
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        QVERIFY(glyphs[i].box.x0 > glyphs[i - 1].box.x0);
        QCOMPARE(glyphs[i].box.x0, glyphs[i - 1].box.x1);  // no gap inside the word
    }
}

void RecognisedTextTest::recognisesMisreadBullets_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<float>("lift");  // of the ink's bottom above the baseline, px
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("bullet");
    QTest::newRow("floating e") << "e" << 6.f << 12.f << true;
    QTest::newRow("floating cent sign") << "\u00A2" << 6.f << 12.f << true;
    QTest::newRow("floating asterisk") << "*" << 8.f << 11.f << true;
    QTest::newRow("e on the baseline") << "e" << 0.f << 16.f << false;
    QTest::newRow("tall floating sign") << "*" << 6.f << 28.f << false;
    QTest::newRow("guillemet") << "\u00AB" << 6.f << 12.f << false;
    QTest::newRow("letter") << "x" << 6.f << 12.f << false;
}

void RecognisedTextTest::recognisesMisreadBullets()
{
    QFETCH(QString, symbol);
    QFETCH(float, lift);
    QFETCH(float, height);
    QFETCH(bool, bullet);
    RecognisedLine line = lineOf(U"x Sow beans", 100, 500);
    // The one-symbol first word "x" is rewritten into the candidate mark.
    auto &mark = line.words.front().symbols.front();
    mark.text = symbol.toStdU32String();
    // A square mark height px on a side, whose bottom sits lift px above the baseline at y 500;
    // image y grows downward.
    mark.box = {100, 500 - lift - height, 100 + height, 500 - lift};
    QCOMPARE(tet::isMisreadBullet(line, line.words.front()), bullet);
    const std::u32string text = textOf(tet::pageTextFrom(pageOf({line})).lines.front());
    // A mark judged a bullet must come out as U+2022 at the start of the line.
    QCOMPARE(text.front() == U'\u2022', bullet);
}

void RecognisedTextTest::turnsImagesClockwise()
{
    // 1 2 3
    // 4 5 6
    const tet::GreyImage image{3, 2, 1, {1, 2, 3, 4, 5, 6}};
    // A turn maps the 3 by 2 image to 2 by 3, each new row being an old column read from the
    // bottom up, so column 1, 4 becomes row 4, 1.
    const tet::GreyImage once = image.turnedClockwise(1);
    QCOMPARE(once.width, 2);
    QCOMPARE(once.height, 3);
    QCOMPARE(once.pixels, std::vector<std::uint8_t>({4, 1, 5, 2, 6, 3}));
    // Two turns reverse the pixel order, three act as one anticlockwise turn, and four restore the
    // image.
    QCOMPARE(image.turnedClockwise(2).pixels, std::vector<std::uint8_t>({6, 5, 4, 3, 2, 1}));
    QCOMPARE(image.turnedClockwise(3).pixels, std::vector<std::uint8_t>({3, 6, 2, 5, 1, 4}));
    QCOMPARE(image.turnedClockwise(4).pixels, image.pixels);
}

void RecognisedTextTest::findsTheInkiestBandOfWholeLines_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("areaTop");
    QTest::addColumn<int>("areaHeight");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    // Ink on rows 2-3 and 6-8 across the page, on row 10 one speck.
    QTest::newRow("two rows: the first line, with its blank rows") << 2 << 0 << 12 << 1 << 4;
    // The expected bands add one blank row above and below the chosen line, and take the whole
    // line even when rows asks for fewer: 2 rows still give rows 5-9 around the 3-row line.
    QTest::newRow("three rows: the taller line") << 3 << 0 << 12 << 5 << 5;
    // The area covers rows 6-11, yet the band starts at row 5, the blank row above its line.
    QTest::newRow("within the lower half: its line") << 2 << 6 << 6 << 5 << 5;
    // 40 rows exceed the 12-row image, so the band is the whole area.
    QTest::newRow("more rows than the area: all of it") << 40 << 0 << 12 << 0 << 12;
}

void RecognisedTextTest::findsTheInkiestBandOfWholeLines()
{
    QFETCH(int, rows);
    QFETCH(int, areaTop);
    QFETCH(int, areaHeight);
    QFETCH(int, top);
    QFETCH(int, height);
    constexpr int width = 400;
    // Background 250, ink 20 on columns 50-149 of rows 2-3 and 6-8, and a single 0 pixel at row
    // 10, column 7.
    tet::GreyImage image{width, 12, 1, std::vector<std::uint8_t>(width * 12, 250)};
    for (int y : {2, 3, 6, 7, 8})
        std::fill_n(image.pixels.begin() + y * width + 50, 100, std::uint8_t(20));
    image.pixels[10 * width + 7] = 0;
    const auto band = image.inkiestBand(rows, {areaTop, areaHeight});
    QVERIFY(band);
    QCOMPARE(band->top, top);
    QCOMPARE(band->height, height);

    const tet::GreyImage blank{width, 12, 1, std::vector<std::uint8_t>(width * 12, 250)};
    QVERIFY(!blank.inkiestBand(rows, {areaTop, areaHeight}));
    // Rows 9-11 hold only the one-pixel speck, which does not count as a line of ink.
    QVERIFY(!image.inkiestBand(rows, {9, 3}));  // only the speck there
}

void RecognisedTextTest::cutsBetweenLinesAtSharesOfTheInk_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("minRows");
    QTest::addColumn<QList<int>>("cuts");
    // Two paragraphs: lines on rows 4-7, 10-13, 16-19 and, after a wide gap,
    // on 28-31, 34-37, 40-43, 46-49; half the inked rows lie above row 30;
    // a speck in the wide gap.
    QTest::newRow("halves: the gap between the paragraphs") << 2 << 20 << QList<int>{23};
    QTest::newRow("halves: the widest gap within reach") << 2 << 6 << QList<int>{32};
    QTest::newRow("thirds") << 3 << 12 << QList<int>{22, 38};
    // With minRows 32, the halfway share at row 30 gets no cut.
    QTest::newRow("the share too near the top") << 2 << 32 << QList<int>{};
}

void RecognisedTextTest::cutsBetweenLinesAtSharesOfTheInk()
{
    QFETCH(int, parts);
    QFETCH(int, minRows);
    QFETCH(QList<int>, cuts);
    constexpr int width = 2000, height = 60;
    tet::GreyImage image{width, height, 1, std::vector<std::uint8_t>(width * height, 250)};
    // Seven 4-row lines, 28 inked rows in all. Fourteen of them lie above row 30: rows 4-19 and
    // 28-29.
    for (int line : {4, 10, 16, 28, 34, 40, 46}) {
        for (int y = line; y < line + 4; ++y)
            std::fill_n(image.pixels.begin() + y * width + 50, 100, std::uint8_t(20));
    }
    // The speck at row 25 lies inside the 20-27 gap where the halves case with minRows 20 expects
    // its cut, at row 23.
    image.pixels[25 * width + 7] = 0;
    const std::vector<int> got = image.inkCuts(parts, minRows);
    QCOMPARE(QList<int>(got.begin(), got.end()), cuts);

    const tet::GreyImage blank{width, height, 1, std::vector<std::uint8_t>(width * height, 250)};
    // A page with no ink gives no cuts for any parts or minRows tried.
    QVERIFY(blank.inkCuts(parts, minRows).empty());
}

// Runs the slots without constructing a QApplication.
QTEST_APPLESS_MAIN(RecognisedTextTest)
#include "tst_recognisedtext.moc"
