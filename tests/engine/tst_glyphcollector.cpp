/*
 * Tests the collector that reads glyphs straight from MuPDF's interpreter, comparing its lines
 * with what the fixture drew and with the structured-text reading of the same parse. OpenDocument
 * holds a quiet context and a ParsedDocument and hands both to collectPageText or readPageText;
 * buildLines feeds hand-made items to TextLineBuilder to pin down how characters join into lines.
 * Other tests patch the fixture's content-stream bytes to set render modes, push a glyph off the
 * page or break the page count, and call PageFontBoxes and characterFromGlyphName directly.
 */
#include "FontTable.h"
#include "GlyphBounds.h"
#include "GlyphCollector.h"
#include "PageReader.h"
#include "ParsedDocument.h"
#include "QuietContext.h"
#include "PdfFixture.h"
#include "TextLineBuilder.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using tet::layout::PageText;

namespace {

// A MuPDF context with one document open, as the engine holds them.
class OpenDocument {
public:
    // The context comes first in the initializer; the open runs only if it exists and the page
    // count only if the open worked, and errors land in a local string that is dropped, so a
    // failure shows only as isOpen() false.
    explicit OpenDocument(const std::string &path) : m_ctx(tet::newQuietContext())
    {
        std::string error;
        if (m_ctx)
            m_doc = tet::ParsedDocument::open(m_ctx.get(), path, "", false, &error);
        if (m_doc)
            m_pageCount = m_doc->pageCount(&error);
    }

    bool isOpen() const { return m_doc != nullptr; }
    int pageCount() const { return m_pageCount; }
    // Assumes isOpen(): m_doc is dereferenced unchecked, so callers verify the open first.
    std::optional<PageText> collect(int page, std::string *error) const
    {
        return tet::collectPageText(m_ctx.get(), m_doc->document(), page, error);
    }
    // The reference reading of the same page, which collect's lines and boxes must match.
    std::optional<PageText> readWithStructuredText(int page) const
    {
        std::string error;
        return tet::readPageText(m_ctx.get(), m_doc->document(), page, &error);
    }

private:
    // The parse goes before the context it was made with.
    tet::ContextPtr m_ctx;
    // Null when the context or the open failed; m_pageCount then stays 0.
    std::shared_ptr<tet::ParsedDocument> m_doc;
    int m_pageCount = 0;
};

// Appends each glyph's single code point, so a line's text has one character per glyph, in stored
// order.
QString lineText(const tet::layout::TextLine &line)
{
    QString text;
    for (const auto &glyph : line.glyphs)
        text += QString::fromUcs4(&glyph.c, 1);
    return text;
}

QStringList lineTexts(const PageText &page)
{
    QStringList lines;
    for (const auto &line : page.lines)
        lines << lineText(line);
    return lines;
}

bool overlaps(const tet::layout::Box &a, const tet::layout::Box &b)
{
    // Closed intervals, so boxes that only touch at an edge count as overlapping.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// One item handed to the line builder, in a 10 pt font whose glyphs reach
// 8 pt above and 2 pt below the baseline.
struct Item {
    char32_t c;
    float x, y;
    // Half the 10 pt size, the same advance the synthetic pages use; the end point lies this far
    // from the start along the direction.
    float width = 5;
    // False for a character with no glyph of its own, as the combining accent in the cluster row.
    bool hasGlyph = true;
    // Writing direction of the baseline; the turned-baseline row uses (0, -1).
    float dirX = 1, dirY = 0;
};

// Each item becomes one add call with a style of its direction, reach 8 above and 2 below the
// baseline, and size 10, running from its start to start plus width along the direction; for
// example {'b', 12, 0} spans (12, 0) to (17, 0). The builder writes its lines into page.
QStringList buildLines(const std::vector<Item> &items)
{
    PageText page;
    tet::TextLineBuilder builder(page);
    for (const Item &item : items) {
        tet::SpanStyle style;
        style.dir = {item.dirX, item.dirY};
        style.reach = {0, -8, 0, 2};
        style.size = 10;
        const tet::Vec2 start{item.x, item.y};
        builder.add(item.c, item.hasGlyph, start, {item.x + item.width * item.dirX, item.y + item.width * item.dirY},
                    style);
    }
    return lineTexts(page);
}

} // namespace

// Lets addColumn and QFETCH carry the item vectors.
Q_DECLARE_METATYPE(std::vector<Item>)

class GlyphCollectorTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheLinesAsDrawn_data();
    void readsTheLinesAsDrawn();
    void agreesWithTheStructuredTextPass();
    void collectsTextInEveryRenderMode_data();
    void collectsTextInEveryRenderMode();
    void dropsTextBelowThePage();
    void dropsGlyphsWhoseOutlineIsOffThePage();
    void fontsAreRestoredAfterThePage();
    void readsAnnotationsButNotLinks_data();
    void readsAnnotationsButNotLinks();
    void refusesPagesItCannotRead_data();
    void refusesPagesItCannotRead();
    void groupsCharactersIntoLines_data();
    void groupsCharactersIntoLines();
    void readsCharactersFromGlyphNames_data();
    void readsCharactersFromGlyphNames();
    void namesCharacters_data();
    void namesCharacters();

private:
    QTemporaryDir m_dir;
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }
};

void GlyphCollectorTest::readsTheLinesAsDrawn_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("one word") << QStringList{"Hello"};
    QTest::newRow("words and punctuation") << QStringList{"Hello, world (again): 3 + 4 = 7."};
    QTest::newRow("several paragraphs") << QStringList{"First paragraph here.", "Second one.", "Third."};
    QTest::newRow("latin-1 letters") << QStringList{"Größe, café, naïve, Ærø"};
    QTest::newRow("repeated letters") << QStringList{"Coffee offers little, fluffy office fills"};
}

// Beyond the text, checks geometry: baselines grow down the page, every glyph of a line shares its
// baseline, each box spans that baseline and overlaps the page, and neighbours abut within 0.01.
void GlyphCollectorTest::readsTheLinesAsDrawn()
{
    QFETCH(QStringList, paragraphs);
    fixture::PdfSpec drawing;
    drawing.pages.emplace_back();
    for (const QString &paragraph : paragraphs)
        drawing.pages.back().push_back(paragraph.toStdString());
    QVERIFY(fixture::writePdf(path("drawn.pdf"), drawing));
    OpenDocument doc(path("drawn.pdf"));
    QVERIFY(doc.isOpen());

    std::string error;
    const auto page = doc.collect(1, &error);
    QVERIFY2(page, error.c_str());
    QCOMPARE(lineTexts(*page), paragraphs);

    // Drawn in Helvetica 11 pt from the top down, left to right, on the page.
    QCOMPARE(page->fonts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(page->fonts[0].name), QStringLiteral("Helvetica"));
    // Starts below any baseline, so the first line passes the increasing check.
    float previousBaseline = -1;
    for (const auto &line : page->lines) {
        QVERIFY(line.glyphs.front().originY > previousBaseline);
        previousBaseline = line.glyphs.front().originY;
        for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
            const auto &glyph = line.glyphs[i];
            QCOMPARE(glyph.size, 11.0f);
            QCOMPARE(glyph.originY, previousBaseline);
            QVERIFY(glyph.box.y0 < glyph.originY && glyph.originY < glyph.box.y1);
            QVERIFY(overlaps(glyph.box, page->page));
            if (i > 0)
                QVERIFY(std::abs(glyph.box.x0 - line.glyphs[i - 1].box.x1) < 0.01f);
        }
    }
}

void GlyphCollectorTest::agreesWithTheStructuredTextPass()
{
    fixture::PdfSpec drawing;
    drawing.pages = {{"A heading", "A paragraph long enough to wrap onto a second line, since the fixture wraps "
                                "its text at a fixed column and this sentence goes on well past it.",
                   "Größe and (brackets)"}};
    QVERIFY(fixture::writePdf(path("agree.pdf"), drawing));
    OpenDocument doc(path("agree.pdf"));
    std::string error;
    const auto collected = doc.collect(1, &error);
    const auto reference = doc.readWithStructuredText(1);
    QVERIFY(collected && reference);
    // More reference lines than paragraphs proves the long one wrapped, so a wrapped line is
    // compared too.
    QVERIFY(reference->lines.size() > drawing.pages[0].size());  // the long paragraph wrapped

    // Equal texts also mean equal glyph counts per line, which makes indexing ours by the
    // reference's counts valid; boxes then match within 0.01 and sizes exactly.
    QCOMPARE(lineTexts(*collected), lineTexts(*reference));
    for (std::size_t l = 0; l < reference->lines.size(); ++l) {
        const auto &ours = collected->lines[l].glyphs;
        const auto &theirs = reference->lines[l].glyphs;
        for (std::size_t g = 0; g < theirs.size(); ++g) {
            QVERIFY(std::abs(ours[g].box.x0 - theirs[g].box.x0) < 0.01f);
            QVERIFY(std::abs(ours[g].box.x1 - theirs[g].box.x1) < 0.01f);
            QVERIFY(std::abs(ours[g].box.y0 - theirs[g].box.y0) < 0.01f);
            QVERIFY(std::abs(ours[g].box.y1 - theirs[g].box.y1) < 0.01f);
            QCOMPARE(ours[g].size, theirs[g].size);
        }
    }
}

void GlyphCollectorTest::collectsTextInEveryRenderMode_data()
{
    QTest::addColumn<int>("mode");
    // The eight text render modes in PDF's Tr order, 0 through 7, including invisible and
    // clip-only ones.
    const char *names[] = {"fill",      "stroke",         "fill and stroke",         "invisible",
                           "fill, clip", "stroke, clip", "fill, stroke and clip", "clip"};
    for (int mode = 0; mode < 8; ++mode)
        QTest::newRow(names[mode]) << mode;
}

void GlyphCollectorTest::collectsTextInEveryRenderMode()
{
    QFETCH(int, mode);
    const QStringList paragraphs{"Text drawn once", "in any render mode"};
    fixture::PdfSpec drawing;
    drawing.pages = {{paragraphs[0].toStdString(), paragraphs[1].toStdString()}};
    QVERIFY(fixture::writePdf(path("modes.pdf"), drawing));
    // Sets the mode in each text object; dropping the positions' ".0" keeps
    // the content stream's length.
    QString content = QString::fromLatin1(fixture::readBytes(path("modes.pdf")));
    // Captures the integer parts of each text object's start position.
    const QRegularExpression textObject(QStringLiteral("BT /F1 11 Tf (\\d+)\\.0 (\\d+)\\.0 Td"));
    // Exactly one match per paragraph, so every text object gets the mode and nothing else is
    // touched.
    QCOMPARE(content.count(textObject), paragraphs.size());
    // For example "BT /F1 11 Tf 72.0 …" becomes "BT 3 Tr/F1 11 Tf 72 …": four bytes added, four
    // removed.
    content.replace(textObject, QStringLiteral("BT %1 Tr/F1 11 Tf \\1 \\2 Td").arg(mode));
    QVERIFY(fixture::writeBytes(path("modes.pdf"), content.toLatin1().toStdString()));

    OpenDocument doc(path("modes.pdf"));
    std::string error;
    const auto page = doc.collect(1, &error);
    QVERIFY2(page, error.c_str());
    // Even invisible and clip-only text must come back in full.
    QCOMPARE(lineTexts(*page), paragraphs);
}

void GlyphCollectorTest::dropsTextBelowThePage()
{
    // More one-line paragraphs than fit: the fixture keeps drawing past the
    // bottom edge.
    fixture::PdfSpec drawing;
    drawing.pages.emplace_back();
    QStringList drawn;
    for (int i = 1; i <= 60; ++i) {
        drawn << QStringLiteral("Line %1").arg(i);
        drawing.pages.back().push_back(drawn.back().toStdString());
    }
    QVERIFY(fixture::writePdf(path("long.pdf"), drawing));
    OpenDocument doc(path("long.pdf"));
    std::string error;
    const auto page = doc.collect(1, &error);
    QVERIFY(page);

    const QStringList lines = lineTexts(*page);
    // Some lines survive but not all, and the kept ones are the first drawn, so text is cut at the
    // bottom edge rather than picked at random.
    QVERIFY(!lines.isEmpty() && lines.size() < drawn.size());
    QCOMPARE(lines, drawn.mid(0, lines.size()));
    for (const auto &line : page->lines)
        QVERIFY(overlaps(line.box, page->page));
}

// A glyph just past the right edge, whose font's box still reaches onto
// the page: its outline decides, as in the structured-text pass, although
// the interpreter bounds the page's glyphs otherwise; and the structured-
// text pass, reading the same parse afterwards, finds the fonts as they were.
void GlyphCollectorTest::dropsGlyphsWhoseOutlineIsOffThePage()
{
    fixture::PdfSpec drawing;
    drawing.pages = {{"Kept", "ll"}};
    QVERIFY(fixture::writePdf(path("edge.pdf"), drawing));
    QString content = QString::fromLatin1(fixture::readBytes(path("edge.pdf")));
    // 'l' starts 0.07 em right of its origin; Helvetica's box, 0.17 em left.
    const QString beyondEdge = QStringLiteral("BT /F1 11 Tf 613 ");
    // Both lines start at 72.0; only the second, "ll", is moved.
    QVERIFY(content.count(QStringLiteral("BT /F1 11 Tf 72.0 ")) == 2);
    const qsizetype second = content.lastIndexOf(QStringLiteral("BT /F1 11 Tf 72.0 "));
    content.replace(second, beyondEdge.size(), beyondEdge);
    QVERIFY(fixture::writeBytes(path("edge.pdf"), content.toLatin1().toStdString()));

    OpenDocument doc(path("edge.pdf"));
    std::string error;
    const auto page = doc.collect(1, &error);
    const auto reference = doc.readWithStructuredText(1);
    QVERIFY2(page && reference, error.c_str());
    // Only the moved line is dropped, and the structured-text reading, made afterwards on the same
    // parse, agrees.
    QCOMPARE(lineTexts(*page), QStringList{"Kept"});
    QCOMPARE(lineTexts(*page), lineTexts(*reference));
}

bool sameRect(const fz_rect &a, const fz_rect &b)
{
    // Exact float equality, since restored values must be identical, not merely close.
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

// While switched, the interpreter's bounds pass through at once, and the
// page still gets the font's box and the glyphs' outlines; afterwards the
// font is as it was.
void GlyphCollectorTest::fontsAreRestoredAfterThePage()
{
    tet::ContextPtr context = tet::newQuietContext();
    fz_context *ctx = context.get();
    fz_font *font = nullptr;
    // A failure leaves font null, which the next check catches.
    fz_try(ctx) font = fz_new_base14_font(ctx, "Helvetica");
    fz_catch(ctx) {}
    QVERIFY(font);
    const int gid = fz_encode_character(ctx, font, 'l');
    const fz_matrix size = fz_scale(11, 11);
    const fz_rect fontBox = fz_font_bbox(ctx, font);
    // Taken before switching: the values that must hold again afterwards.
    const fz_rect outline = fz_bound_glyph(ctx, font, gid, size);
    {
        // Scoped so boxes is destroyed, restoring the font, before the checks that follow the
        // block.
        tet::PageFontBoxes boxes(ctx);
        boxes.switchFont(font);
        // While switched, MuPDF's own bound reports an infinite rectangle, yet the boxes object
        // still returns the original font box and outline.
        QVERIFY(fz_is_infinite_rect(fz_bound_glyph(ctx, font, gid, size)));
        QVERIFY(sameRect(boxes.fontBox(font), fontBox));
        QVERIFY(sameRect(boxes.glyphOutlineBox(font, gid, size), outline));
    }
    QVERIFY(sameRect(fz_font_bbox(ctx, font), fontBox));
    QVERIFY(sameRect(fz_bound_glyph(ctx, font, gid, size), outline));
    // The test made the font, so it drops it; the context goes with ContextPtr.
    fz_drop_font(ctx, font);
}

// A page whose annotations are all links is drawn from its content stream
// alone; one with a note is loaded whole, and the note's text is read too.
void GlyphCollectorTest::readsAnnotationsButNotLinks_data()
{
    QTest::addColumn<QString>("note");
    QTest::newRow("links only") << QString();
    QTest::newRow("a link and a note") << QStringLiteral("A note on the page");
}

void GlyphCollectorTest::readsAnnotationsButNotLinks()
{
    QFETCH(QString, note);
    fixture::PdfSpec drawing;
    drawing.pages = {{"Page one"}, {"Page two"}};
    drawing.linkOnFirstPage = true;
    drawing.noteOnFirstPage = note.toStdString();
    QVERIFY(fixture::writePdf(path("annotated.pdf"), drawing));

    OpenDocument doc(path("annotated.pdf"));
    std::string error;
    const auto page = doc.collect(1, &error);
    QVERIFY2(page, error.c_str());
    QStringList expected{"Page one"};
    // The note's text is expected as a line after the page's own.
    if (!note.isEmpty())
        expected << note;
    QCOMPARE(lineTexts(*page), expected);
}

void GlyphCollectorTest::refusesPagesItCannotRead_data()
{
    QTest::addColumn<QByteArray>("from");  // a change to the file's bytes
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("page");
    QTest::newRow("page 0") << QByteArray() << QByteArray() << 0;
    QTest::newRow("negative page") << QByteArray() << QByteArray() << -3;
    QTest::newRow("past the last page") << QByteArray() << QByteArray() << 3;
    // Same-length bytes: the page tree claims three pages while only two exist, so page 3 is
    // counted but cannot load.
    QTest::newRow("counted but missing") << QByteArray("/Count 2") << QByteArray("/Count 3") << 3;
}

void GlyphCollectorTest::refusesPagesItCannotRead()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, page);
    fixture::PdfSpec drawing;
    drawing.pages = {{"Page one"}, {"Page two"}};
    QVERIFY(fixture::writePdf(path("two.pdf"), drawing));
    std::string bytes = fixture::readBytes(path("two.pdf"));
    // Rows with an empty from leave the file as written and only ask for an out-of-range page.
    if (!from.isEmpty()) {
        const auto at = bytes.find(from.toStdString());
        QVERIFY(at != std::string::npos);
        bytes.replace(at, static_cast<std::size_t>(from.size()), to.toStdString());
    }
    QVERIFY(fixture::writeBytes(path("damaged.pdf"), bytes));

    OpenDocument doc(path("damaged.pdf"));
    QVERIFY(doc.isOpen());
    std::string error;
    QVERIFY(!doc.collect(page, &error));
    // The error must name the page as "page N", with N as passed, even when negative.
    QVERIFY(error.find("page " + std::to_string(page)) != std::string::npos);
    // The document stays usable.
    const auto first = doc.collect(1, &error);
    QVERIFY(first);
    QCOMPARE(lineTexts(*first), QStringList{"Page one"});
}

void GlyphCollectorTest::groupsCharactersIntoLines_data()
{
    QTest::addColumn<std::vector<Item>>("items");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("touching glyphs") << std::vector<Item>{{'a', 0, 0}, {'b', 5, 0}, {'c', 10, 0}}
                                     << QStringList{"abc"};
    // Gaps measured from a's end at 5: 7 and 8 (0.8 em) keep one line with no space added; 9
    // starts a new one.
    QTest::newRow("a gap stays unmarked") << std::vector<Item>{{'a', 0, 0}, {'b', 12, 0}} << QStringList{"ab"};
    QTest::newRow("a gap of 0.8 em stays") << std::vector<Item>{{'a', 0, 0}, {'b', 13, 0}} << QStringList{"ab"};
    QTest::newRow("a column gap starts a line") << std::vector<Item>{{'a', 0, 0}, {'b', 14, 0}}
                                                << QStringList{"a", "b"};
    // A starts 7 back from L's end and 2 up, yet stays; b in the next row, 9 back, is split off.
    QTest::newRow("kerning back stays") << std::vector<Item>{{'L', 0, 0}, {'A', -2, -2}, {'T', 3, 0}}
                                        << QStringList{"LAT"};
    QTest::newRow("far back starts a line") << std::vector<Item>{{'a', 0, 0}, {'b', -4, 0}}
                                            << QStringList{"a", "b"};
    // 4 up keeps the superscript; 8 down, 0.8 em, splits.
    QTest::newRow("superscript stays") << std::vector<Item>{{'x', 0, 0}, {'2', 5, -4}} << QStringList{"x2"};
    QTest::newRow("0.8 em off the baseline") << std::vector<Item>{{'a', 0, 0}, {'b', 5, 8}} << QStringList{"a", "b"};
    // The second item runs downward, a different baseline direction, so it gets its own line.
    QTest::newRow("turned baseline") << std::vector<Item>{{'a', 0, 0}, {'b', 5, 0, 5, true, 0, -1}}
                                     << QStringList{"a", "b"};
    // The same character at the same origin twice is kept once, as overprinted bold.
    QTest::newRow("fake bold kept once") << std::vector<Item>{{'B', 0, 0}, {'B', 0, 0}, {'e', 5, 0}}
                                         << QStringList{"Be"};
    // Each ligature code point becomes its letters: fi, ffi and st give "fiffist".
    QTest::newRow("ligatures expanded") << std::vector<Item>{{0xFB01, 0, 0}, {0xFB03, 5, 0}, {0xFB06, 10, 0}}
                                        << QStringList{"fiffist"};
    // The no-break space and the thin space both become ordinary spaces.
    QTest::newRow("blanks made spaces") << std::vector<Item>{{'a', 0, 0}, {0xA0, 5, 0}, {'b', 10, 0},
                                                             {0x2009, 15, 0}, {'c', 20, 0}}
                                        << QStringList{"a b c"};
    // A zero-width accent without a glyph stays after the letter it follows.
    QTest::newRow("cluster follows its glyph") << std::vector<Item>{{'e', 0, 0}, {0x301, 0, 0, 0, false}}
                                               << QStringList{QString::fromUtf8("e\u0301")};
}

void GlyphCollectorTest::groupsCharactersIntoLines()
{
    QFETCH(std::vector<Item>, items);
    QFETCH(QStringList, lines);
    QCOMPARE(buildLines(items), lines);
}

void GlyphCollectorTest::readsCharactersFromGlyphNames_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QStringList>("glyphNames");
    QTest::addColumn<QString>("text");
    // Symbol names must map to their standard characters, and bracket pieces to real code points
    // rather than private-use ones.
    QTest::newRow("symbols") << "Symbol" << QStringList{"radical", "bullet", "arrowright", "summation"}
                             << QString::fromUtf8("√•→∑");
    QTest::newRow("tall bracket pieces, not private use")
        << "Symbol" << QStringList{"bracketlefttp", "bracketleftex", "bracketleftbt"}
        << QString::fromUtf8("⎡⎢⎣");
    // Left for the layout, which writes no letter for U+FFFD.
    QTest::newRow("a glyph without a name") << "Times-Roman" << QStringList{"A", "no-such-glyph", "b"}
                                            << QString::fromUtf8("A\uFFFDb");
}

void GlyphCollectorTest::readsCharactersFromGlyphNames()
{
    QFETCH(QString, font);
    QFETCH(QStringList, glyphNames);
    QFETCH(QString, text);
    std::vector<std::string> names;
    for (const QString &name : glyphNames)
        names.push_back(name.toStdString());
    // Draws each named glyph in the given font on one page, so one line of text is expected.
    QVERIFY(fixture::writeGlyphNamePdf(path("named.pdf"), font.toStdString(), names));
    OpenDocument doc(path("named.pdf"));
    QVERIFY(doc.isOpen());
    std::string error;
    const auto page = doc.collect(1, &error);
    QVERIFY2(page, error.c_str());
    QCOMPARE(lineTexts(*page), QStringList{text});
}

void GlyphCollectorTest::namesCharacters_data()
{
    QTest::addColumn<QString>("glyphName");
    QTest::addColumn<uint>("character");
    QTest::newRow("standard name") << "radical" << 0x221Au;
    // A dot suffix is dropped before the lookup.
    QTest::newRow("variant suffix") << "bullet.alt" << 0x2022u;
    QTest::newRow("uniXXXX") << "uni2192" << 0x2192u;
    QTest::newRow("uXXXXX") << "u1F600" << 0x1F600u;
    // TeX size suffixes text, display, big and Bigg are stripped from a known name; "big" alone is
    // not a name.
    QTest::newRow("TeX text size") << "summationtext" << 0x2211u;
    QTest::newRow("TeX display size") << "integraldisplay" << 0x222Bu;
    QTest::newRow("TeX big size") << "radicalbig" << 0x221Au;
    QTest::newRow("TeX Bigg size") << "parenleftBigg" << uint('(');
    QTest::newRow("bracket piece") << "bracketrightex" << 0x23A5u;
    // 0 means no usable single character: bare numbers, dingbat numbers, ligature names, private
    // use, surrogates, several characters, unknown or malformed names and .notdef.
    QTest::newRow("made-up number") << "123" << 0u;
    QTest::newRow("dingbat number, no character") << "a10" << 0u;
    QTest::newRow("ligature") << "f_i" << 0u;
    QTest::newRow("private use") << "uniE000" << 0u;
    QTest::newRow("surrogate") << "uniD800" << 0u;
    QTest::newRow("several characters") << "uni00410042" << 0u;
    QTest::newRow("unknown") << "hatwider" << 0u;
    QTest::newRow("size suffix alone") << "big" << 0u;
    QTest::newRow("not hex") << "uniZZZZ" << 0u;
    QTest::newRow(".notdef") << ".notdef" << 0u;
}

void GlyphCollectorTest::namesCharacters()
{
    QFETCH(QString, glyphName);
    QFETCH(uint, character);
    // The result is cast to uint to compare with the column's type.
    QCOMPARE(uint(tet::characterFromGlyphName(glyphName.toStdString())), character);
}

QTEST_GUILESS_MAIN(GlyphCollectorTest)
#include "tst_glyphcollector.moc"
