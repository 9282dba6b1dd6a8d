/*
 * Checks how the layout engine turns glyph runs drawn on a synthetic page into lines of text. Most
 * tests place runs at chosen coordinates on a SyntheticPage, pass page.page() through lineTexts
 * and compare the resulting list of strings. The remaining tests call visualToLogical, toUtf8 or
 * analysePage directly. Each data-driven test pairs a _data function, which declares columns and
 * adds named rows, with a slot that QFETCHes them; QtTest runs the _data function first and then
 * calls the slot once per row.
 */
#include "SyntheticPage.h"
#include "layout/Bidi.h"
#include "layout/LineBuilder.h"
#include "layout/Unicode.h"

#include <QtTest>

#include <algorithm>

using namespace tet::layout;

// Needed so std::u32string can serve as a QTest column type in textIsEncodedAsUtf8_data; without
// it addColumn and QFETCH do not compile for that type.
Q_DECLARE_METATYPE(std::u32string)

namespace {

// Divides evenly by every row count used (1 and 20), so each row of the huge-row test gets 200000
// / 20 = 10000 glyphs.
constexpr int hugeGlyphCount = 200000;

// Converts each built line's UTF-32 text to UTF-8 with toUtf8, then back to QString, keeping the
// order buildLines returns; the tests can then compare plain QStringLists.
QStringList lineTexts(const PageText &page)
{
    QStringList out;
    for (const Line &line : buildLines(page))
        out << QString::fromStdString(toUtf8(line.text));
    return out;
}

} // namespace

// Q_OBJECT and the moc include at the end of the file let QtTest find the private slots and run
// them as test functions.
class LayoutLinesTest : public QObject {
    Q_OBJECT
private slots:
    void wordsDrawnInAnyOrderFormOneLine();
    void rowsAcrossColumnsSplitAtTheGutter();
    void wideGapsInsideAColumnStay_data();
    void wideGapsInsideAColumnStay();
    void fakeBoldCopiesAreDropped();
    void ligaturesAreExpanded();
    void cjkTextHasNoBlanksBetweenCharacters();
    void rightToLeftRunsComeInLogicalOrder_data();
    void rightToLeftRunsComeInLogicalOrder();
    void equationNumberStaysOnItsLine();
    void spacingAccentsJoinTheirLetter_data();
    void spacingAccentsJoinTheirLetter();
    void spacedWordsComeOutAsWords_data();
    void spacedWordsComeOutAsWords();
    void glyphsWithoutLetterValueAreDropped_data();
    void glyphsWithoutLetterValueAreDropped();
    void hugeRowsAreBuiltInLinearithmicTime_data();
    void hugeRowsAreBuiltInLinearithmicTime();
    void textIsEncodedAsUtf8_data();
    void textIsEncodedAsUtf8();
};

void LayoutLinesTest::wordsDrawnInAnyOrderFormOneLine()
{
    SyntheticPage page;
    // "the quick brown fox" word by word, without blanks, last word first.
    page.run("fox", 150, 100).run("brown", 115, 100).run("quick", 80, 100).run("the", 60, 100);
    // No blank characters are drawn, so the expected blanks and the left-to-right order must both
    // come from the x positions (60, 80, 115, 150) of the runs.
    QCOMPARE(lineTexts(page.page()), QStringList{"the quick brown fox"});
}

void LayoutLinesTest::rowsAcrossColumnsSplitAtTheGutter()
{
    // Two columns on shared baselines, each row drawn as one run from the
    // left column into the right one across a gutter of 1.5 ems.
    SyntheticPage page;
    const QStringList left = {"alpha one", "alpha two", "alpha three", "alpha four"};
    const QStringList right = {"beta one", "beta two", "beta three", "beta four"};
    for (int row = 0; row < left.size(); ++row) {
        // Padding to 20 characters and adding 3 more puts every right-column entry at character
        // position 23 of its run, so all rows share one gutter edge.
        QString text = left[row].leftJustified(20, QChar(0x2007)) + QString(3, QChar(0x2007)) + right[row];
        page.run(text, 50, 100 + 12.0f * row);
    }
    // The figure spaces stand for the pen moving on without ink.
    auto &drawn = page.drawn();
    // Erasing the figure spaces after the runs are laid out leaves the other glyphs' positions as
    // they were, so each run keeps an empty stretch with no blank character in it; this must
    // happen before page.page() reads the drawn lines.
    for (auto &line : drawn) {
        line.glyphs.erase(std::remove_if(line.glyphs.begin(), line.glyphs.end(),
                                         [](const Glyph &g) { return g.c == 0x2007; }),
                          line.glyphs.end());
    }
    QCOMPARE(lineTexts(page.page()), (QStringList{"alpha one", "beta one", "alpha two", "beta two", "alpha three",
                                                  "beta three", "alpha four", "beta four"}));
}

void LayoutLinesTest::wideGapsInsideAColumnStay_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<float>("gap");
    QTest::newRow("loose word space") << "loosely" << "set" << 1.2f;
    QTest::newRow("bullet before item") << QString(QChar(0x2022)) << "item text" << 1.5f;
    QTest::newRow("number before item") << "12." << "item text" << 1.5f;
}

void LayoutLinesTest::wideGapsInsideAColumnStay()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(float, gap);
    SyntheticPage page;
    const float size = SyntheticPage::size;
    // The gap sits among full lines of a single column, below and above.
    page.lines({"a full line of ordinary text to frame the gap", "another full line of ordinary text around it"}, 50, 100);
    page.run(first, 50, 124);
    // The second run starts where the first run's glyphs end plus gap ems; for "12." that is 50 +
    // 3 * advance + 1.5 * size.
    page.run(second, 50 + first.size() * SyntheticPage::advance + gap * size, 124);
    page.lines({"and a third full line of ordinary text below", "and a fourth full line of ordinary text here"}, 50, 136);
    // contains rather than a full comparison, because the framing lines are in the output too.
    QVERIFY(lineTexts(page.page()).contains(first + " " + second));
}

void LayoutLinesTest::fakeBoldCopiesAreDropped()
{
    SyntheticPage page;
    // The copy is offset by only 0.4 across and 0.1 down, so it overlaps the first run almost
    // exactly and must yield a single line.
    page.run("Heavy words", 50, 100).run("Heavy words", 50.4f, 100.1f);
    QCOMPARE(lineTexts(page.page()), QStringList{"Heavy words"});
}

void LayoutLinesTest::ligaturesAreExpanded()
{
    SyntheticPage page;
    // U+FB03 and U+FB02 are the "ffi" and "fl" ligature characters; the expected text has them
    // spelled out as separate letters.
    page.run(QString("e") + QChar(0xFB03) + "cient " + QChar(0xFB02) + "ow", 50, 100);
    QCOMPARE(lineTexts(page.page()), QStringList{"efficient flow"});
}

void LayoutLinesTest::cjkTextHasNoBlanksBetweenCharacters()
{
    // Justified CJK text leaves small gaps between characters (here 0.1 em);
    // a Latin word inside it is set off by a narrow gap (0.3 em); a real
    // blank between Latin words stays.
    SyntheticPage page;
    const QString han = QString::fromUtf8("\xe7\xa4\xbe\xe5\x8c\xba\xe8\x8a\xb1\xe5\x9b\xad");  // 社区花园
    float x = 50;
    for (QChar c : han) {
        page.run(QString(c), x, 100);
        // Each character sits 1 unit beyond its advance. The Latin run adds 2 more, so its gap is
        // 1 + 2 = 3 units, and it must still join with no blank in between.
        x += SyntheticPage::advance + 1;
    }
    page.run("Open Data", x + 2, 100);
    QCOMPARE(lineTexts(page.page()), QStringList{han + "Open Data"});
}

void LayoutLinesTest::rightToLeftRunsComeInLogicalOrder_data()
{
    QTest::addColumn<QString>("visual");
    QTest::addColumn<QString>("logical");
    // Hebrew letters: alef U+05D0, bet U+05D1, gimel U+05D2, dalet U+05D3.
    const QString a(QChar(0x05D0)), b(QChar(0x05D1)), g(QChar(0x05D2)), d(QChar(0x05D3));
    QTest::newRow("left to right unchanged") << "plain text 123" << "plain text 123";
    QTest::newRow("one word reversed") << d + g + b + a << a + b + g + d;
    QTest::newRow("words in right-to-left order") << d + g + " " + b + a << a + b + " " + g + d;
    QTest::newRow("number keeps its digits") << d + g + " 2024 " + b + a << a + b + " 2024 " + g + d;
    QTest::newRow("latin word inside") << d + g + " PDF " + b + a << a + b + " PDF " + g + d;
    QTest::newRow("hebrew word inside latin") << "see " + b + a + " here" << "see " + a + b + " here";
    QTest::newRow("percent sign after a number") << d + g + " 15% " + b + a << a + b + " 15% " + g + d;
    // The two numeric tokens trade places between the visual and logical forms, while each keeps
    // its own characters in order.
    QTest::newRow("time and currency") << d + g + " 6:30 $12 " + b + a << a + b + " $12 6:30 " + g + d;
}

void LayoutLinesTest::rightToLeftRunsComeInLogicalOrder()
{
    QFETCH(QString, visual);
    QFETCH(QString, logical);
    // Calls visualToLogical directly on a UTF-32 copy, so only the reordering is tested, not line
    // building.
    QCOMPARE(QString::fromStdU32String(visualToLogical(visual.toStdU32String())), logical);
}

void LayoutLinesTest::spacingAccentsJoinTheirLetter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<bool>("accentFirst");
    QTest::addColumn<QString>("expected");
    // Spacing diaeresis, acute and caron, plus dotless i; the expected strings hold the composed
    // letters ü, é, Š and ï.
    const QChar diaeresis(0xA8), acute(0xB4), caron(0x2C7), dotlessI(0x131);
    QTest::newRow("diaeresis drawn after") << "f" << "u" << QString(diaeresis) << false << QString("f\u00FCr");
    QTest::newRow("acute drawn before") << "caf" << "e" << QString(acute) << true << QString("caf\u00E9r");
    QTest::newRow("caron on a capital") << "" << "S" << QString(caron) << true << QString("\u0160r");
    QTest::newRow("dotless i") << "na" << QString(dotlessI) << QString(diaeresis) << false << QString("na\u00EFr");
}

// Each glyph drawn on its own, the accent centred over its letter; an "r"
// follows the accented letter.
void LayoutLinesTest::spacingAccentsJoinTheirLetter()
{
    QFETCH(QString, before);
    QFETCH(QString, letter);
    QFETCH(QString, accent);
    QFETCH(bool, accentFirst);
    QFETCH(QString, expected);
    SyntheticPage page;
    // x is where the accented letter starts, after the glyphs of before; for "caf" it is 50 + 3 *
    // advance. The accent drawn at x + 0.5 overlaps that letter.
    const float x = 50 + before.size() * SyntheticPage::advance;
    page.run(before, 50, 100);
    // Whether the accent is drawn before or after its letter, it must merge into the letter that
    // follows it in the text.
    if (accentFirst)
        page.run(accent, x + 0.5f, 100);
    page.run(letter + "r", x, 100);
    if (!accentFirst)
        page.run(accent, x + 0.5f, 100);
    QCOMPARE(lineTexts(page.page()), QStringList{expected});
}

void LayoutLinesTest::equationNumberStaysOnItsLine()
{
    // A display equation centred between full lines, its number at the
    // right margin far beyond a gutter's width.
    SyntheticPage page;
    const QString full = "a full line of ordinary text that runs across the whole measure";
    page.lines({full, full}, 50, 100);
    page.run("dT/dt = -k(T - Ta)", 160, 130);
    // Places "(1)" so that it ends 15 units short of where the full lines end, far to the right of
    // the centred equation.
    page.run("(1)", 50 + full.size() * SyntheticPage::advance - 15, 130);
    page.lines({full, full}, 50, 148);
    // contains, because the four framing lines also appear in the output.
    QVERIFY(lineTexts(page.page()).contains("dT/dt = -k(T - Ta) (1)"));
}

void LayoutLinesTest::spacedWordsComeOutAsWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("letterGap");
    QTest::addColumn<float>("wordGap");
    // In text, "|" is a kern of a tenth of an em and "~" a gap of an em.
    const QString prose = "grafting an apple tree joins a short shoot onto a rootstock";
    QTest::newRow("ordinary spacing") << prose << 0.0f << 0.3f;
    QTest::newRow("tight kerning") << prose << 0.0f << 0.12f;
    QTest::newRow("letter-spaced capitals") << "CONDENSED WORD SPACING" << 0.3f << 1.0f;
    QTest::newRow("one letter-spaced word") << "TIGHT" << 0.3f << 1.0f;
    QTest::newRow("a stray kern inside a word") << "the quantile function for simulation (r|andom deviates)" << 0.0f
                                                << 0.3f;
    QTest::newRow("leader dots") << "Preface . . . . . . . . . . . . . . . . . . . .~1" << 0.0f << 0.35f;
}

// Glyph by glyph, without blank characters: words show only by their gaps,
// measured against the line's own letter gaps (in ems).
void LayoutLinesTest::spacedWordsComeOutAsWords()
{
    QFETCH(QString, text);
    QFETCH(float, letterGap);
    QFETCH(float, wordGap);
    const float size = SyntheticPage::size;
    SyntheticPage page;
    float pen = 50;
    for (QChar c : text) {
        if (c == ' ' || c == '~' || c == '|') {
            // A blank adds wordGap minus letterGap, because letterGap was already added after the
            // previous glyph. With letterGap 0.3 and wordGap 1.0, the space between words comes to
            // 0.3 + 0.7 = 1.0 em beyond the advance. "~" adds 1 em and "|" adds 0.1 em.
            pen += (c == ' ' ? wordGap - letterGap : c == '~' ? 1.0f : 0.1f) * size;
            continue;
        }
        page.run(QString(c), pen, 100);
        pen += SyntheticPage::advance + letterGap * size;
    }
    // A copy is taken because remove and replace change the string in place; the kern mark
    // vanishes and the em gap reads as a blank.
    QCOMPARE(lineTexts(page.page()), QStringList{QString(text).remove('|').replace('~', ' ')});
}

void LayoutLinesTest::glyphsWithoutLetterValueAreDropped_data()
{
    QTest::addColumn<QString>("visual");
    QTest::addColumn<QString>("logical");
    // Arabic letters: beh U+0628, seen U+0633, meem U+0645.
    const QString beh(QChar(0x0628)), seen(QChar(0x0633)), meem(QChar(0x0645));
    // Justification stretches a word with kashida, which mark no letter.
    QTest::newRow("kashida inside a word") << meem + QChar(0x0640) + QChar(0x0640) + seen + beh << beh + seen + meem;
    // U+FFFD, the replacement character, stands for a glyph with no letter value and must be
    // dropped.
    QTest::newRow("unmapped glyph") << QString("ab") + QChar(0xFFFD) + "c" << "abc";
}

void LayoutLinesTest::glyphsWithoutLetterValueAreDropped()
{
    QFETCH(QString, visual);
    QFETCH(QString, logical);
    SyntheticPage page;
    page.run(visual, 50, 100);
    QCOMPARE(lineTexts(page.page()), QStringList{logical});
}

void LayoutLinesTest::hugeRowsAreBuiltInLinearithmicTime_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<float>("step");
    QTest::addColumn<int>("expectedLines");
    // 200,000 glyphs drawn right to left, one per run: a pairwise merge or
    // neighbour search takes minutes here, which the suite's time-out
    // notices, and the layout's results are still checked.
    QTest::newRow("one word") << 1 << SyntheticPage::advance << 1;
    // With glyphs 4 ems apart, every glyph becomes its own line, so 200000 lines are expected.
    QTest::newRow("one cell per glyph") << 1 << 4 * SyntheticPage::size << hugeGlyphCount;
    // With 20 rows and steps of 2.5 ems, each of the 10000 glyphs per row still comes out as a
    // separate line.
    QTest::newRow("grid with narrow gutters") << 20 << 2.5f * SyntheticPage::size << hugeGlyphCount;
}

void LayoutLinesTest::hugeRowsAreBuiltInLinearithmicTime()
{
    QFETCH(int, rows);
    QFETCH(float, step);
    QFETCH(int, expectedLines);
    SyntheticPage page;
    for (int row = 0; row < rows; ++row) {
        // Counting down from n - 1 to 0 draws each row's glyphs right to left.
        for (int i = hugeGlyphCount / rows; i-- > 0;)
            page.run("x", 50 + i * step, 100 + 12.0f * row);
    }
    const PageLayout layout = analysePage(page.page());
    QCOMPARE(static_cast<int>(layout.lines.size()), expectedLines);
    // The first line must hold 200000 / expectedLines glyphs: all 200000 glyphs for one word, or a
    // single glyph when every glyph is its own line.
    QCOMPARE(static_cast<int>(layout.lines.front().text.size()), hugeGlyphCount / expectedLines);
    std::size_t placed = 0;
    for (const auto &paragraph : layout.paragraphs)
        placed += paragraph.size();
    // The sizes of all paragraphs together must equal the number of lines.
    QCOMPARE(placed, layout.lines.size());
}

void LayoutLinesTest::textIsEncodedAsUtf8_data()
{
    QTest::addColumn<std::u32string>("text");
    QTest::newRow("empty") << std::u32string();
    // U+0061, U+00E9, U+20AC and U+1F600 need 1, 2, 3 and 4 UTF-8 bytes respectively.
    QTest::newRow("one to four bytes") << std::u32string(U"a\u00E9\u20AC\U0001F600");
    // Pairs of code points on both sides of each UTF-8 length change, ending with U+10FFFF, the
    // highest code point.
    QTest::newRow("at each length's edges")
        << std::u32string(U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF");
    QTest::newRow("Arabic, CJK and Latin mixed") << std::u32string(U"\u0627\u0644 \u4E2D\u6587 text");
}

void LayoutLinesTest::textIsEncodedAsUtf8()
{
    QFETCH(std::u32string, text);
    // The expected bytes come from Qt's own UCS-4 to UTF-8 conversion, so toUtf8 must match it
    // byte for byte.
    const QByteArray expected = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
    QCOMPARE(QByteArray::fromStdString(toUtf8(text)), expected);
}

// Builds a main that runs every slot without creating a QApplication.
QTEST_APPLESS_MAIN(LayoutLinesTest)
#include "tst_layoutlines.moc"
