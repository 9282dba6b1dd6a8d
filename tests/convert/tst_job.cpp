/*
 * Tests the job builder InitConvertParam, output naming in GetOutFileName and page parsing in
 * GetSelectedPageArray with no GUI. FakeBuildHost and ScriptedSameName implement the host and
 * same-name interfaces: they count calls, return preset answers and record what they were shown.
 * Each test makes empty source files with touch in a fresh temporary directory, calls the builder
 * once into a TNVThreadParam and compares its parallel lists and the counters. The source files
 * are empty, so the builder is tested on existence and names, not on PDF content.
 */
#include "ConvertJobBuilder.h"
#include "OutputNaming.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct FakeBuildHost : IJobBuildHost
{
    // Answers past the end of the list count as No, because value() returns false there.
    QList<bool> missingAnswers; // one per question, in order
    // Counts questions and indexes missingAnswers at once.
    int missingAsked = 0;
    int invalidReported = 0;
    int steps = 0;
    bool hidden = false;
    bool closing = false;
    // Counts event rounds: one per row in jobEntriesFollowTheRows, one in total when closing is
    // set.
    int eventRounds = 0;
    // Keyed by source path; a path with no entry gets an empty QByteArray.
    QHash<QString, QByteArray> openOptions;
    // Records the order of lookups, which quitStopsLookingAtRows uses to see which rows were
    // reached.
    QStringList optionsAskedFor;

    void ProcessPendingEvents() override { ++eventRounds; }
    bool IsClosing() const override { return closing; }
    bool AskSourceMissing() override { return missingAnswers.value(missingAsked++, false); }
    void ReportInvalidSelection() override { ++invalidReported; }
    void ProgressStep() override { ++steps; }
    void HideProgress() override { hidden = true; }
    QByteArray OpenOptionsFor(const QString& sourcePath) override
    {
        optionsAskedFor << sourcePath;
        return openOptions.value(sourcePath);
    }
};

// Answers each question from a script and records what it was shown.
struct ScriptedSameName : ISameNameDialog
{
    QList<int> codes;
    QList<bool> applyToAll;
    QStringList askedFor;
    int initialized = 0;
    QString fileName;
    bool checked = false;

    // Called once per row, colliding or not; it checks the tip text and that apply-to-all is
    // offered, and clears the box for the next question.
    void Initialize(const QString& tip, bool showApplyToAll) override
    {
        QCOMPARE(tip, QStringLiteral("The file already exists"));
        QVERIFY(showApplyToAll);
        ++initialized;
        checked = false;
    }
    void SetFileName(const QString& name) override { fileName = name; }
    int ShowModal() override
    {
        // The question's index is the number already asked, so codes and applyToAll are read in
        // order.
        const int question = static_cast<int>(askedFor.size());
        askedFor << fileName;
        checked = applyToAll.value(question, false);
        // Codes run out as SameNameCancel, so an unplanned extra question ends the build.
        return codes.value(question, SameNameCancel);
    }
    bool GetApplyToALL() const override { return checked; }
};

// Creates an empty file and its folders; failure aborts the run through qFatal.
QString touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
    return path;
}

// The total defaults to "3" pages, stored as text.
TConvertRow row(const QString& path, const QString& pages = AllPagesSelection, const QString& total = QStringLiteral("3"))
{
    return {path, pages, total};
}

// Drops folders so outputs compare by file name only.
QStringList fileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

} // namespace

class JobTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyListGivesEmptyJob();
    void outputNames_data();
    void outputNames();
    void jobEntriesFollowTheRows();
    void missingSources_data();
    void missingSources();
    void takenNames_data();
    void takenNames();
    void takenOnlyByExactName();
    void quitStopsLookingAtRows();
    void closingTheWindowEndsTheBuild();
    void pageArrays_data();
    void pageArrays();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    FakeBuildHost FHost;
    ScriptedSameName FSameName;
    TConvertOptions FOptions;

    // Files live under a temporary directory renewed by init.
    QString path(const QString& relative) const { return FDir->filePath(relative); }
};

void JobTest::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    // QtTest reuses one JobTest for all slots, so the fakes and options are reset here before each
    // test.
    FHost = FakeBuildHost{};
    FSameName = ScriptedSameName{};
    FOptions = TConvertOptions{};
    FOptions.DestFolder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(FOptions.DestFolder));
}

void JobTest::emptyListGivesEmptyJob()
{
    TNVThreadParam param;
    // Left over from a previous job; the builder must clear it.
    param.OutFileList << QStringLiteral("left over from the last job");
    InitConvertParam(param, {}, FOptions, FHost, FSameName);
    QVERIFY(param.OutFileList.isEmpty());
    QVERIFY(param.InFileList.isEmpty() && param.PswList.isEmpty() && param.List.empty());
    QCOMPARE(param.TotalNum, 0);
}

void JobTest::outputNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("expected");
    // GetOutFileName joins folder and name with one slash whether or not dest ends in one, swaps
    // only the last suffix ("report.final.pdf" gives "report.final.txt") and uses the source
    // folder when SaveInSameFolder is set.
    QTest::newRow("dest with slash") << "/in/report.pdf" << false << "/out/" << "/out/report.txt";
    QTest::newRow("dest without slash") << "/in/report.pdf" << false << "/out" << "/out/report.txt";
    QTest::newRow("dots in the name") << "/in/report.final.pdf" << false << "/out" << "/out/report.final.txt";
    QTest::newRow("same folder") << "/docs/report.pdf" << true << "" << "/docs/report.txt";
    QTest::newRow("same folder ignores dest") << "/docs/a.pdf" << true << "/missing" << "/docs/a.txt";
}

void JobTest::outputNames()
{
    QFETCH(QString, source);
    QFETCH(bool, sameFolder);
    QFETCH(QString, dest);
    QFETCH(QString, expected);
    FOptions.SaveInSameFolder = sameFolder;
    FOptions.DestFolder = dest;
    QCOMPARE(GetOutFileName(source, FOptions), expected);
}

void JobTest::jobEntriesFollowTheRows()
{
    // A non-ASCII folder name checks that InFileList holds the paths as UTF-8 bytes.
    const QString first = touch(path(QStringLiteral("Bücher/one.pdf")));
    const QString second = touch(path(QStringLiteral("in/two.pdf")));
    FHost.openOptions[second] = "password={secret}";
    FOptions.IsUnicode = true;
    FOptions.IsWritePageInfo = true;
    TNVThreadParam param;

    InitConvertParam(param, {row(first), row(second, QStringLiteral("2-3"))}, FOptions, FHost, FSameName);

    QCOMPARE(param.TotalNum, 2);
    QVERIFY(param.IsUnicode && param.IsWritePageInfo);
    QCOMPARE(param.InFileList, (QList<QByteArray>{first.toUtf8(), second.toUtf8()}));
    QCOMPARE(param.OutFileList, (QStringList{path("out/one.txt"), path("out/two.txt")}));
    // The first source has no open options, so its entry is empty.
    QCOMPARE(param.PswList, (QList<QByteArray>{QByteArray(), "password={secret}"}));
    QCOMPARE(param.List.size(), std::size_t(2));
    // Selection "2-3" becomes one range from 2 to 3.
    QCOMPARE(param.List[1].size(), std::size_t(1));
    QCOMPARE(param.List[1][0].first, 2);
    QCOMPARE(param.List[1][0].last, 3);
    QCOMPARE(FHost.eventRounds, 2);
    QCOMPARE(FSameName.initialized, 2);
    // No names collide, so no question is shown.
    QVERIFY(FSameName.askedFor.isEmpty());
}

void JobTest::missingSources_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::newRow("yes asks once") << true << 1;
    QTest::newRow("no asks every time") << false << 3;
}

void JobTest::missingSources()
{
    QFETCH(bool, answer);
    QFETCH(int, questions);
    const QString present = touch(path(QStringLiteral("in/present.pdf")));
    // Rows: gone1, present, gone2, gone3. Yes is asked once and later missing rows are skipped
    // silently; No is asked for each of the three.
    FHost.missingAnswers = {answer, answer, answer};
    TNVThreadParam param;

    InitConvertParam(param,
                     {row(path("in/gone1.pdf")), row(present), row(path("in/gone2.pdf")), row(path("in/gone3.pdf"))},
                     FOptions, FHost, FSameName);

    QCOMPARE(FHost.missingAsked, questions);
    QCOMPARE(param.InFileList, QList<QByteArray>{present.toUtf8()});
    // TotalNum counts every row, missing ones too, and missing rows take no progress step.
    QCOMPARE(param.TotalNum, 4);
    QCOMPARE(FHost.steps, 0);
}

void JobTest::takenNames_data()
{
    // Three sources share the base name "report"; the destination may
    // already hold report.txt.
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<bool>>("applyToAll");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("steps");

    const QList<bool> none;
    const QStringList free;
    const QStringList taken{"report.txt"};
    // Worked cases: renaming counts up from _1 past names already taken, on disk or earlier in the
    // job; with report.txt and report_1.txt on disk, the first row is asked and apply-to-all gives
    // report_2 to report_4. Each skipped row adds one progress step and no output.
    QTest::newRow("rename each") << free << QList<int>{SameNameRename, SameNameRename} << none
                                 << QStringList{"report.txt", "report_1.txt", "report_2.txt"} << 2 << 0;
    QTest::newRow("rename all") << free << QList<int>{SameNameRename} << QList<bool>{true}
                                << QStringList{"report.txt", "report_1.txt", "report_2.txt"} << 1 << 0;
    QTest::newRow("rename past files on disk")
        << QStringList{"report.txt", "report_1.txt"} << QList<int>{SameNameRename} << QList<bool>{true}
        << QStringList{"report_2.txt", "report_3.txt", "report_4.txt"} << 1 << 0;
    QTest::newRow("overwrite each") << free << QList<int>{SameNameOverwrite, SameNameOverwrite} << none
                                    << QStringList{"report.txt", "report.txt", "report.txt"} << 2 << 0;
    QTest::newRow("overwrite on disk") << taken << QList<int>{SameNameOverwrite, SameNameOverwrite, SameNameOverwrite}
                                       << none << QStringList{"report.txt", "report.txt", "report.txt"} << 3 << 0;
    QTest::newRow("skip each") << taken << QList<int>{SameNameSkip, SameNameSkip, SameNameRename} << none
                               << QStringList{"report_1.txt"} << 3 << 2;
    QTest::newRow("skip all") << taken << QList<int>{SameNameSkip} << QList<bool>{true} << QStringList{} << 1 << 3;
    // Codes the builder does not recognise, here 3 and 0, keep the clashing name.
    QTest::newRow("unknown answer keeps the name")
        << free << QList<int>{3, 0} << none << QStringList{"report.txt", "report.txt", "report.txt"} << 2 << 0;
}

void JobTest::takenNames()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QList<int>, codes);
    QFETCH(QList<bool>, applyToAll);
    QFETCH(QStringList, outputs);
    QFETCH(int, questions);
    QFETCH(int, steps);
    for (const QString& existing : std::as_const(onDisk))
        touch(path(QStringLiteral("out/") + existing));
    FSameName.codes = codes;
    FSameName.applyToAll = applyToAll;
    const QList<TConvertRow> rows{row(touch(path("a/report.pdf"))), row(touch(path("b/report.pdf"))),
                                  row(touch(path("c/report.pdf")))};
    TNVThreadParam param;

    InitConvertParam(param, rows, FOptions, FHost, FSameName);

    QCOMPARE(fileNames(param.OutFileList), outputs);
    QCOMPARE(FSameName.askedFor.size(), questions);
    for (const QString& asked : std::as_const(FSameName.askedFor))
        QCOMPARE(asked, path(QStringLiteral("out/report.txt")));
    QCOMPARE(FSameName.initialized, 3);
    QCOMPARE(FHost.steps, steps);
    // Input, output and page lists stay the same length whatever was skipped.
    QCOMPARE(param.InFileList.size(), param.OutFileList.size());
    QCOMPARE(param.List.size(), std::size_t(param.OutFileList.size()));
}

void JobTest::takenOnlyByExactName()
{
    // Names that differ in letter case are different files here.
    TNVThreadParam param;
    InitConvertParam(param, {row(touch(path("a/Report.pdf"))), row(touch(path("b/report.pdf")))}, FOptions, FHost,
                     FSameName);
    // Name checks are case-sensitive, so Report.txt and report.txt do not collide.
    QCOMPARE(fileNames(param.OutFileList), (QStringList{"Report.txt", "report.txt"}));
    QVERIFY(FSameName.askedFor.isEmpty());
}

void JobTest::quitStopsLookingAtRows()
{
    touch(path(QStringLiteral("out/b.txt")));
    const QList<TConvertRow> rows{row(touch(path("in/a.pdf"))), row(touch(path("in/b.pdf"))),
                                  row(touch(path("in/c.pdf")))};
    // Row b collides with the existing b.txt, and the script cancels there.
    FSameName.codes = {SameNameCancel};
    TNVThreadParam param;

    InitConvertParam(param, rows, FOptions, FHost, FSameName);

    // Cancel drops the rows already accepted, hides the progress and never looks at row c, while
    // TotalNum still counts all three rows.
    QVERIFY(param.OutFileList.isEmpty() && param.InFileList.isEmpty() && param.PswList.isEmpty());
    QVERIFY(param.List.empty());
    QCOMPARE(param.TotalNum, 3);
    QVERIFY(FHost.hidden);
    QCOMPARE(FHost.optionsAskedFor, (QStringList{rows[0].Path, rows[1].Path}));
    QCOMPARE(FHost.steps, 0);
}

void JobTest::closingTheWindowEndsTheBuild()
{
    FHost.closing = true;
    TNVThreadParam param;
    InitConvertParam(param, {row(touch(path("in/a.pdf"))), row(touch(path("in/b.pdf")))}, FOptions, FHost, FSameName);
    QVERIFY(param.OutFileList.isEmpty() && param.InFileList.isEmpty());
    // With the window closing, the build stops after its first event round and adds nothing.
    QCOMPARE(FHost.eventRounds, 1);
}

void JobTest::pageArrays_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QList<int>>("ranges"); // first, last, first, last, ...
    QTest::addColumn<int>("reports");
    // "All Pages" matches only exactly; other text is parsed as a list and, when invalid or blank,
    // reported once and replaced by 1 to total, as "3--5" of 9 gives 1 to 9. A list is trimmed, "
    // 3, 5-7 " gives 3-3 and 5-7, and "7-2" stays reversed.
    QTest::newRow("all pages") << "All Pages" << "12" << QList<int>{1, 12} << 0;
    QTest::newRow("all pages beyond the list syntax") << "All Pages" << "12000" << QList<int>{1, 12000} << 0;
    QTest::newRow("list trimmed") << "  3, 5-7 " << "12" << QList<int>{3, 3, 5, 7} << 0;
    QTest::newRow("reversed range kept") << "7-2" << "12" << QList<int>{7, 2} << 0;
    QTest::newRow("marker compared literally") << "all pages" << "12" << QList<int>{1, 12} << 1;
    QTest::newRow("invalid falls back") << "3--5" << "9" << QList<int>{1, 9} << 1;
    QTest::newRow("blank falls back") << "  " << "4" << QList<int>{1, 4} << 1;
}

void JobTest::pageArrays()
{
    QFETCH(QString, selection);
    QFETCH(QString, total);
    QFETCH(QList<int>, ranges);
    QFETCH(int, reports);

    // The row's path is never opened, so x.pdf need not exist.
    const PageArray pages = GetSelectedPageArray(TConvertRow{path("x.pdf"), selection, total}, FHost);

    QList<int> flat;
    for (const PageRange& range : pages)
        flat << range.first << range.last;
    QCOMPARE(flat, ranges);
    QCOMPARE(FHost.invalidReported, reports);
}

QTEST_GUILESS_MAIN(JobTest)
#include "tst_job.moc"
