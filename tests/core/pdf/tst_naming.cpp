/*
 * Checks the helpers that turn a source path into an output name: the base name, the folder part,
 * the numbered rename, and the loop that asks the same-name question until a free name is found.
 * Table-driven slots feed paths and expected strings through QFETCH. The loop tests pass a
 * predicate instead of the file system, so taken names can be set up at will or made endless.
 * RecordingSameNameQuestion collects every name the naming code hands to the dialog, so each test
 * can count how often it asked and with which name.
 */
#include "OutputNaming.h"
#include "PathUtils.h"
#include "PdfProbe.h"
#include "PathUtils.h"

#include <QtTest>

namespace {

// Records what the naming step shows in the same-name dialog.
class RecordingSameNameQuestion : public ISameNameQuestion {
public:
    // Appends rather than replaces, so the list keeps one entry per question asked, in the order
    // asked.
    void setFileName(const QString &fileName) override { shown.append(fileName); }
    QStringList shown;
};

} // namespace

class NamingTest : public QObject {
    Q_OBJECT
private slots:
    void baseNameIsBetweenSeparatorAndLastDot_data();
    void baseNameIsBetweenSeparatorAndLastDot();
    void folderPartDropsTheFinalSeparator_data();
    void folderPartDropsTheFinalSeparator();
    void renameNumbersTheNameInTheSameFolder_data();
    void renameNumbersTheNameInTheSameFolder();
    void answerCodeChoosesTheName_data();
    void answerCodeChoosesTheName();
    void renameLoopFindsTheFirstFreeNumber();
    void loopStopsAtOnceForOverwriteSkipAndQuit_data();
    void loopStopsAtOnceForOverwriteSkipAndQuit();
};

void NamingTest::baseNameIsBetweenSeparatorAndLastDot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("several dots") << QStringLiteral("/in/report.final.pdf") << QStringLiteral("report.final");
    // The last dot sits in the folder, so the name runs from the separator before that dot up to
    // the dot: "/in.dir/report" gives "in".
    QTest::newRow("dot only in a folder") << QStringLiteral("/in.dir/report") << QStringLiteral("in");
    // Without any dot the result is empty, not the whole name.
    QTest::newRow("no dot") << QStringLiteral("report") << QString();
    QTest::newRow("slash separators") << QStringLiteral("/in/report.pdf") << QStringLiteral("report");
    // Backslash counts as a separator just as slash does.
    QTest::newRow("backslash separators") << QStringLiteral("C:\\in\\report.pdf") << QStringLiteral("report");
    QTest::newRow("no folder") << QStringLiteral("Report.PDF") << QStringLiteral("Report");
}

void NamingTest::baseNameIsBetweenSeparatorAndLastDot()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(extractNameNoExt(path), name);
}

void NamingTest::folderPartDropsTheFinalSeparator_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file in folder") << QStringLiteral("/in/report.pdf") << QStringLiteral("/in");
    // A file directly under the root gives an empty folder, not "/".
    QTest::newRow("file at top") << QStringLiteral("/report.pdf") << QString();
    // A trailing separator is dropped first, so "/data/in/" is treated as "/data/in" and its
    // folder is "/data".
    QTest::newRow("ends with separator") << QStringLiteral("/data/in/") << QStringLiteral("/data");
    QTest::newRow("backslashes") << QStringLiteral("C:\\in\\report.pdf") << QStringLiteral("C:\\in");
    QTest::newRow("backslash ending") << QStringLiteral("C:\\in\\") << QStringLiteral("C:");
    QTest::newRow("no separator") << QStringLiteral("report.pdf") << QString();
}

void NamingTest::folderPartDropsTheFinalSeparator()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(folderOfPath(path), folder);
}

void NamingTest::renameNumbersTheNameInTheSameFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("renamed");
    QTest::newRow("2") << QStringLiteral("/out/report.txt") << 2 << QStringLiteral("/out/report_2.txt");
    QTest::newRow("10") << QStringLiteral("/out/report.txt") << 10 << QStringLiteral("/out/report_10.txt");
    // The extension is always replaced by ".txt", whatever the source had.
    QTest::newRow("other extension") << QStringLiteral("/out/report.pdf") << 1 << QStringLiteral("/out/report_1.txt");
    QTest::newRow("colon is a name character") << QStringLiteral("/out/a:b.txt") << 1
                                               << QStringLiteral("/out/a:b_1.txt");
    QTest::newRow("backslash folder") << QStringLiteral("C:\\out\\report.txt") << 3
                                      << QStringLiteral("C:\\out\\report_3.txt");
    QTest::newRow("no folder") << QStringLiteral("report.txt") << 1 << QStringLiteral("report_1.txt");
    // 255 bytes is the most a name may take: the stem gives way to the number.
    QTest::newRow("name at the byte limit") << "/out/" + QString(251, u'a') + ".txt" << 1
                                            << "/out/" + QString(249, u'a') + "_1.txt";
    // The stem is 125 two-byte characters plus "x", 251 bytes; "_12" and ".txt" take 7 bytes,
    // leaving 248 for the stem, so "x" and one "é" go and 124 characters remain.
    QTest::newRow("cut between characters") << "/out/" + QString(125, u'\u00e9') + "x.txt" << 12
                                            << "/out/" + QString(124, u'\u00e9') + "_12.txt";
    // Only the file name is limited: a 300-character folder passes through unchanged.
    QTest::newRow("a long folder does not count") << "/" + QString(300, u'f') + "/report.txt" << 1
                                                  << "/" + QString(300, u'f') + "/report_1.txt";
}

void NamingTest::renameNumbersTheNameInTheSameFolder()
{
    QFETCH(QString, path);
    QFETCH(int, counter);
    QFETCH(QString, renamed);
    QCOMPARE(numberedName(path, counter), renamed);
}

void NamingTest::answerCodeChoosesTheName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("result");
    QTest::newRow("overwrite") << SameNameOverwrite << QStringLiteral("/out/r.txt");
    QTest::newRow("cancel") << SameNameCancel << QuitName;
    // Rename uses the counter passed in, 7 here, giving "r_7.txt".
    QTest::newRow("rename") << SameNameRename << QStringLiteral("/out/r_7.txt");
    QTest::newRow("skip") << SameNameSkip << SkipName;
    // Codes 3 and 0 are expected to give back the path unchanged, as overwrite does.
    QTest::newRow("unknown 3") << 3 << QStringLiteral("/out/r.txt");
    QTest::newRow("none yet 0") << 0 << QStringLiteral("/out/r.txt");
}

void NamingTest::answerCodeChoosesTheName()
{
    QFETCH(int, code);
    QFETCH(QString, result);
    RecordingSameNameQuestion question;
    QCOMPARE(nameForAnswer(QStringLiteral("/out/r.txt"), code, 7, question), result);
    // Whatever the answer, the dialog is shown the path exactly once.
    QCOMPARE(question.shown, QStringList{QStringLiteral("/out/r.txt")});
}

void NamingTest::renameLoopFindsTheFirstFreeNumber()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"report.txt", "report_1.txt", "report_2.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString firstChoice = dir.filePath(QStringLiteral("report.txt"));
    const auto exists = [](const QString &name) { return QFileInfo::exists(name); };
    RecordingSameNameQuestion question;

    // report.txt, report_1.txt and report_2.txt are taken, so the question is asked three times
    // before report_3.txt is found free.
    QCOMPARE(resolveTakenName(firstChoice, SameNameRename, question, exists), dir.filePath("report_3.txt"));
    // Each question names the first choice, not the numbered candidate that was just found taken.
    QCOMPARE(question.shown, QStringList(3, firstChoice));

    // Numbers are not remembered: a later collision counts from 1 again, and
    // a name already promised to the job counts as taken.
    const QStringList promised{dir.filePath(QStringLiteral("report_3.txt"))};
    // With report_3.txt promised, numbers 1 to 3 all count as taken and the loop reaches 4. The
    // question object keeps its earlier records, so its list is not checked again after this call.
    const auto takenOrPromised = [&](const QString &name) { return exists(name) || promised.contains(name); };
    QCOMPARE(resolveTakenName(firstChoice, SameNameRename, question, takenOrPromised),
             dir.filePath("report_4.txt"));
}

void NamingTest::loopStopsAtOnceForOverwriteSkipAndQuit_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("result");
    QTest::newRow("overwrite") << SameNameOverwrite << QStringLiteral("/out/r.txt");
    QTest::newRow("skip") << SameNameSkip << SkipName;
    QTest::newRow("quit") << SameNameCancel << QuitName;
}

void NamingTest::loopStopsAtOnceForOverwriteSkipAndQuit()
{
    QFETCH(int, code);
    QFETCH(QString, result);
    RecordingSameNameQuestion question;
    // Every name counts as taken, so a rename answer would never end; only answers that stop the
    // loop belong in this table.
    const auto alwaysTaken = [](const QString &) { return true; };
    QCOMPARE(resolveTakenName(QStringLiteral("/out/r.txt"), code, question, alwaysTaken), result);
    // A single question means the loop returned on the first answer without trying a second name.
    QCOMPARE(question.shown.size(), 1);
}

QTEST_GUILESS_MAIN(NamingTest)
#include "tst_naming.moc"
