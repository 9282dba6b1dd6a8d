/*
 * Tests the text helpers below the page layout: keepsHyphen, which decides whether a hyphen at a
 * line end survives when the lines are joined; Vocabulary, which collects a document's words and
 * hyphenated forms page by page as evidence for that decision; the joining of lines into paragraph
 * text on a SyntheticPage; and isListLabel. vocabularyOf builds a one-paragraph PageLayout by hand
 * rather than through analysePage, so that Vocabulary can be fed text with no geometry. Most rows
 * pair a piece of evidence, or its absence, with the result expected for it.
 */
#include "SyntheticPage.h"
#include "layout/Dehyphenation.h"
#include "layout/ListLabel.h"
#include "layout/Vocabulary.h"

#include <QtTest>

using namespace tet::layout;

namespace {

// A vocabulary that has seen the given lines as one paragraph of a page.
Vocabulary vocabularyOf(const QStringList &lines, int pageNumber = 1)
{
    // Only the line texts and the paragraph's line indices are filled in; every other Line field
    // keeps its default.
    PageLayout page;
    std::vector<std::size_t> paragraph;
    for (const QString &text : lines) {
        Line line;
        line.text = text.toStdU32String();
        // The index is taken before push_back, so it is the position the line is about to occupy.
        paragraph.push_back(page.lines.size());
        page.lines.push_back(line);
    }
    page.paragraphs.push_back(paragraph);
    Vocabulary vocabulary;
    // The page number matters: vocabularyCountsAPageOnce shows that a second addPage with a number
    // already seen adds nothing.
    vocabulary.addPage(pageNumber, page);
    return vocabulary;
}

} // namespace

class LayoutTextTest : public QObject {
    Q_OBJECT
private slots:
    void lineEndHyphens_data();
    void lineEndHyphens();
    void vocabularyLeavesOutCutWords();
    void vocabularyCountsAPageOnce();
    void linesJoinInsideAParagraph_data();
    void linesJoinInsideAParagraph();
    void listLabels_data();
    void listLabels();
};

void LayoutTextTest::lineEndHyphens_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("context");
    QTest::addColumn<bool>("kept");
    // Long enough to judge the language from; the "too little text" row shows that a short context
    // alone is not enough.
    const QString english = "Several members of the society learned about ";
    const QString german = "Die Mitglieder des Vereins lernten gestern eine neue ";
    // With no evidence and a lowercase continuation, the hyphen is expected to be dropped.
    QTest::newRow("no evidence: hyphenation") << "inex" << "pensive." << QStringList{} << english << false;
    QTest::newRow("joined form seen") << "long" << "standing" << QStringList{"a longstanding rule"} << english
                                      << false;
    QTest::newRow("hyphenated form seen") << "well" << "known" << QStringList{"a well-known fact"} << QString()
                                          << true;
    // The hyphen between "at" and "tended" is expected to go because "attended" was seen, while
    // the hyphen after "well" is already in the line text.
    QTest::newRow("compound's last part joined seen")
        << "well-at" << "tended" << QStringList{"attended", "well-attended talks"} << QString() << false;
    QTest::newRow("one letter before") << "e" << "mail" << QStringList{} << QString() << true;
    QTest::newRow("digits before") << "200" << "millimetre" << QStringList{} << QString() << true;
    QTest::newRow("capital after") << "Rhein" << "Main" << QStringList{} << QString() << true;
    QTest::newRow("already hyphenated") << "state-of-the" << "art" << QStringList{} << QString() << true;
    // Punctuation around the pieces is expected to be ignored when they are matched against
    // "inexpensive".
    QTest::newRow("punctuation around") << "(inex" << "pensive)," << QStringList{"inexpensive"} << english << false;
    // "firstaid" is no English word, so the hyphen is kept; in the next two rows "something" and
    // the plural "subclasses" are words, so it goes.
    QTest::newRow("English words, no word together") << "first" << "aid" << QStringList{} << english << true;
    QTest::newRow("English words, a word together") << "some" << "thing" << QStringList{} << english << false;
    QTest::newRow("English words, a plural together") << "sub" << "classes" << QStringList{} << english << false;
    // "datasets" counts as a word because the document holds its stem "dataset".
    QTest::newRow("English words, a stem of the document's together")
        << "data" << "sets" << QStringList{"each dataset holds"} << english << false;
    QTest::newRow("not English") << "Hand" << "lung" << QStringList{} << german << false;
    // A context of one word is too little to tell the language, so the result falls back to
    // dropping the hyphen.
    QTest::newRow("too little text to tell") << "first" << "aid" << QStringList{} << "the " << false;
    // Here the long next line supplies enough English for the result to be kept.
    QTest::newRow("English told by the next line")
        << "first" << "aid kit was kept in the office kitchen, behind the kettle" << QStringList{} << "the " << true;
}

void LayoutTextTest::lineEndHyphens()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, seen);
    QFETCH(QString, context);
    QFETCH(bool, kept);
    // after is the line after the hyphen; its first word completes before.
    const std::u32string text = (context + before + "-").toStdU32String(), line = after.toStdU32String();
    // The second argument is the next line's first word; for "standing" find returns npos, and
    // substr(0, npos) takes the whole line.
    QCOMPARE(keepsHyphen(before.toStdU32String(), line.substr(0, line.find(U' ')), vocabularyOf(seen), text, line),
             kept);
}

void LayoutTextTest::vocabularyLeavesOutCutWords()
{
    // "sur-" / "prising" is a word cut by the line end: neither piece is a
    // word of the document; the words around them are.
    Vocabulary vocabulary = vocabularyOf({"a sur-", "prising result, well-known"});
    QVERIFY(!vocabulary.hasWord(U"sur"));
    QVERIFY(!vocabulary.hasWord(U"prising"));
    // The text holds "result,", so the lookup is expected to ignore case and trailing punctuation.
    QVERIFY(vocabulary.hasWord(U"Result"));
    QVERIFY(vocabulary.hasWord(U"known"));
    QVERIFY(vocabulary.hasHyphenated(U"well-known"));
    // A hyphen at a line end is not recorded as a hyphenated form joining it with the word before.
    QVERIFY(!vocabulary.hasHyphenated(U"a-sur"));
}

void LayoutTextTest::vocabularyCountsAPageOnce()
{
    Vocabulary vocabulary = vocabularyOf({"first words"}, 1);
    PageLayout again;
    // An aggregate in the order of Line's fields; only the text is read here.
    again.lines.push_back({U"other words", {}, {}, 0, 0, false, true});
    again.paragraphs.push_back({0});
    // Page 1 was already added, so this page is expected to be ignored.
    vocabulary.addPage(1, again);
    QVERIFY(!vocabulary.hasWord(U"other"));
    // The same lines under a new page number are counted.
    vocabulary.addPage(2, again);
    QVERIFY(vocabulary.hasWord(U"other"));
}

void LayoutTextTest::linesJoinInsideAParagraph_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("joined");
    QTest::newRow("blank between words") << "a full line" << "goes on" << "a full line goes on";
    QTest::newRow("hyphenated word") << "an inex-" << "pensive job" << "an inexpensive job";
    // After digits, the hyphen is expected to stay.
    QTest::newRow("real hyphen") << "a 200-" << "millimetre lens" << "a 200-millimetre lens";
    // A soft hyphen (U+00AD) at the line end is removed and the word closed up; the next row
    // expects the same inside a line.
    QTest::newRow("soft hyphen") << QString("the Stra\u00dfen\u00ad") << "bau" << QString("the Stra\u00dfenbau");
    QTest::newRow("soft hyphen inside a line") << QString("some\u00adwhere") << "else" << "somewhere else";
    // An en dash with no blank before it closes up; a spaced dash keeps its blanks.
    QTest::newRow("closed dash") << QString("9:30\u2013") << "16:00" << QString("9:30\u201316:00");
    QTest::newRow("spaced dash") << QString("so \u2013") << "then" << QString("so \u2013 then");
    // CJK lines are expected to join with no blank between them.
    QTest::newRow("CJK runs on") << QString("\u793e\u533a") << QString("\u82b1\u56ed") << QString("\u793e\u533a\u82b1\u56ed");
}

void LayoutTextTest::linesJoinInsideAParagraph()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, joined);
    // Ordinary words around the ends make both lines full, so that they
    // are set justified and stay one paragraph.
    QStringList lead = QString("one two three four five six seven eight nine").split(' '), tail = lead;
    QString before, after;
    // Pads the first line to at least 36 characters: for "an inex-" (8 characters), "one " to "six
    // " bring the padding to 28, giving 36 and ending the loop.
    while ((before + first).size() < 36)
        before += lead.takeFirst() + " ";
    while ((second + after).size() < 36)
        after += " " + tail.takeFirst();
    SyntheticPage page;
    // Both lines are spread from x 50 to x 250, at y 100 and 112, so that neither looks like a
    // paragraph end.
    page.justified(before + first, 50, 250, 100).justified(second + after, 50, 250, 112);
    // The filler words must come through untouched around the joined middle.
    QCOMPARE(page.paragraphs(), QStringList{before + joined + after});
}

void LayoutTextTest::listLabels_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("label");
    QTest::newRow("bullet") << QString(QChar(0x2022)) << true;
    QTest::newRow("number and dot") << "12." << true;
    QTest::newRow("clause number") << "2.1" << true;
    QTest::newRow("letter and parenthesis") << "a)" << true;
    QTest::newRow("roman in parentheses") << "(iv)" << true;
    // The test expects no label without punctuation; the next row expects none for "2024." even
    // though it is shaped like "12.".
    QTest::newRow("plain number") << "12" << false;
    QTest::newRow("year with dot") << "2024." << false;
    QTest::newRow("word") << "The" << false;
    QTest::newRow("word with dot") << "end." << false;
}

void LayoutTextTest::listLabels()
{
    QFETCH(QString, token);
    QFETCH(bool, label);
    QCOMPARE(isListLabel(token.toStdU32String()), label);
}

QTEST_APPLESS_MAIN(LayoutTextTest)
#include "tst_layouttext.moc"
