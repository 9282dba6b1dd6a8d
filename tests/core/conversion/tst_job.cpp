/*
 * Checks job building for a conversion: buildJob turns the window's rows into a JobRecord whose
 * sources, outputs, open options and page ranges are parallel lists. When a row needs a decision,
 * it asks the host and a same-name dialog. FakeBuildHost answers missing-source questions from a
 * script and records event rounds, progress steps, the hide call and which sources had their open
 * options looked up. ScriptedSameName plays the same-name dialog, returning scripted codes and
 * apply-to-all choices and noting the name each question showed. outputPathFor and pageRangesOf
 * are also tested on their own.
 */
#include "JobBuilder.h"
#include "OutputNaming.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct FakeBuildHost : IJobBuildHost
{
    // Read in question order; once the script runs out, the answer is false.
    QList<bool> missingAnswers; // one per question, in order
    int missingAsked = 0;
    int invalidReported = 0;
    int steps = 0;
    bool hidden = false;
    bool closing = false;
    // Counts processPendingEvents calls, one per row in the shown tests.
    int eventRounds = 0;
    QHash<QString, QByteArray> openOptions;
    QStringList optionsAskedFor;

    void processPendingEvents() override { ++eventRounds; }
    bool isClosing() const override { return closing; }
    bool askSourceMissing() override { return missingAnswers.value(missingAsked++, false); }
    void reportInvalidSelection() override { ++invalidReported; }
    void progressStep() override { ++steps; }
    void hideProgress() override { hidden = true; }
    QByteArray openOptionsFor(const QString& sourcePath) override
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

    void initialize(const QString& tip, bool showApplyToAll) override
    {
        // Every row's dialog must show this tip and offer apply to all; a failed check ends the
        // running test.
        QCOMPARE(tip, QStringLiteral("The file already exists"));
        QVERIFY(showApplyToAll);
        ++initialized;
        // initialize runs once per row, so the checkbox starts unchecked for each row.
        checked = false;
    }
    void setFileName(const QString& name) override { fileName = name; }
    int showModal() override
    {
        // The number of earlier questions indexes both scripts.
        const int question = static_cast<int>(askedFor.size());
        askedFor << fileName;
        checked = applyToAll.value(question, false);
        // Past the end of the script the answer is SameNameCancel, so an unscripted question ends
        // the build.
        return codes.value(question, SameNameCancel);
    }
    bool getApplyToALL() const override { return checked; }
};

// Creates parent folders and an empty file, so existence checks find it.
QString touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
    return path;
}

ConvertRow row(const QString& path, const QString& pages = AllPagesSelection, const QString& total = QStringLiteral("3"))
{
    return {path, pages, total};
}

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
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeBuildHost m_host;
    ScriptedSameName m_sameName;
    ConvertOptions m_options;

    QString path(const QString& relative) const { return m_dir->filePath(relative); }
};

void JobTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Host, dialog and options are members of the one test object, so they are reset here.
    m_host = FakeBuildHost{};
    m_sameName = ScriptedSameName{};
    m_options = ConvertOptions{};
    m_options.destFolder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(m_options.destFolder));
}

void JobTest::emptyListGivesEmptyJob()
{
    JobRecord param;
    // A stale entry shows that buildJob clears the record before filling it.
    param.outputs << QStringLiteral("left over from the last job");
    buildJob(param, {}, m_options, m_host, m_sameName);
    QVERIFY(param.outputs.isEmpty());
    QVERIFY(param.sources.isEmpty() && param.openOptions.isEmpty() && param.pageRanges.empty());
    QCOMPARE(param.totalCount, 0);
}

void JobTest::outputNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dest with slash") << "/in/report.pdf" << false << "/out/" << "/out/report.txt";
    // With or without a trailing slash, the destination gives one separator.
    QTest::newRow("dest without slash") << "/in/report.pdf" << false << "/out" << "/out/report.txt";
    // Only the last extension is replaced.
    QTest::newRow("dots in the name") << "/in/report.final.pdf" << false << "/out" << "/out/report.final.txt";
    QTest::newRow("same folder") << "/docs/report.pdf" << true << "" << "/docs/report.txt";
    // In same-folder mode the destination is ignored, even one that does not exist.
    QTest::newRow("same folder ignores dest") << "/docs/a.pdf" << true << "/missing" << "/docs/a.txt";
}

void JobTest::outputNames()
{
    QFETCH(QString, source);
    QFETCH(bool, sameFolder);
    QFETCH(QString, dest);
    QFETCH(QString, expected);
    m_options.saveInSameFolder = sameFolder;
    m_options.destFolder = dest;
    QCOMPARE(outputPathFor(source, m_options), expected);
}

void JobTest::jobEntriesFollowTheRows()
{
    const QString first = touch(path(QStringLiteral("Bücher/one.pdf")));
    const QString second = touch(path(QStringLiteral("in/two.pdf")));
    // Only the second source has open options; the first gets an empty entry so the lists stay
    // aligned.
    m_host.openOptions[second] = "password={secret}";
    m_options.utf16 = true;
    m_options.pageMarkers = true;
    JobRecord param;

    buildJob(param, {row(first), row(second, QStringLiteral("2-3"))}, m_options, m_host, m_sameName);

    QCOMPARE(param.totalCount, 2);
    QVERIFY(param.utf16 && param.pageMarkers);
    QCOMPARE(param.sources, (QList<QByteArray>{first.toUtf8(), second.toUtf8()}));
    QCOMPARE(param.outputs, (QStringList{path("out/one.txt"), path("out/two.txt")}));
    QCOMPARE(param.openOptions, (QList<QByteArray>{QByteArray(), "password={secret}"}));
    QCOMPARE(param.pageRanges.size(), std::size_t(2));
    QCOMPARE(param.pageRanges[1].size(), std::size_t(1));
    QCOMPARE(param.pageRanges[1][0].first, 2);
    QCOMPARE(param.pageRanges[1][0].last, 3);
    // One event round and one dialog initialize per row, and no question, since both names are
    // free.
    QCOMPARE(m_host.eventRounds, 2);
    QCOMPARE(m_sameName.initialized, 2);
    QVERIFY(m_sameName.askedFor.isEmpty());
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
    // Four rows, three of them missing, and every question gets the same answer.
    m_host.missingAnswers = {answer, answer, answer};
    JobRecord param;

    buildJob(param,
                     {row(path("in/gone1.pdf")), row(present), row(path("in/gone2.pdf")), row(path("in/gone3.pdf"))},
                     m_options, m_host, m_sameName);

    // Either answer leaves missing sources out; Yes stops the questions for the remaining missing
    // rows, while No is asked for each one.
    QCOMPARE(m_host.missingAsked, questions);
    QCOMPARE(param.sources, QList<QByteArray>{present.toUtf8()});
    // totalCount counts rows, not the sources kept, and missing rows make no progress step.
    QCOMPARE(param.totalCount, 4);
    QCOMPARE(m_host.steps, 0);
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
    // The first report.txt is free; the next two clash with names already planned in this job,
    // which makes two questions.
    QTest::newRow("rename each") << free << QList<int>{SameNameRename, SameNameRename} << none
                                 << QStringList{"report.txt", "report_1.txt", "report_2.txt"} << 2 << 0;
    // Apply to all on the first question renames the third row without asking.
    QTest::newRow("rename all") << free << QList<int>{SameNameRename} << QList<bool>{true}
                                << QStringList{"report.txt", "report_1.txt", "report_2.txt"} << 1 << 0;
    // Numbering skips the names on disk as well as the names planned earlier in the job.
    QTest::newRow("rename past files on disk")
        << QStringList{"report.txt", "report_1.txt"} << QList<int>{SameNameRename} << QList<bool>{true}
        << QStringList{"report_2.txt", "report_3.txt", "report_4.txt"} << 1 << 0;
    // Overwrite keeps the name, so three outputs share one path.
    QTest::newRow("overwrite each") << free << QList<int>{SameNameOverwrite, SameNameOverwrite} << none
                                    << QStringList{"report.txt", "report.txt", "report.txt"} << 2 << 0;
    QTest::newRow("overwrite on disk") << taken << QList<int>{SameNameOverwrite, SameNameOverwrite, SameNameOverwrite}
                                       << none << QStringList{"report.txt", "report.txt", "report.txt"} << 3 << 0;
    // Each skipped row gives one progress step; the third row renames to report_1.txt, the first
    // free number.
    QTest::newRow("skip each") << taken << QList<int>{SameNameSkip, SameNameSkip, SameNameRename} << none
                               << QStringList{"report_1.txt"} << 3 << 2;
    // Skip with apply to all drops every row after one question, one step each.
    QTest::newRow("skip all") << taken << QList<int>{SameNameSkip} << QList<bool>{true} << QStringList{} << 1 << 3;
    // Codes the row treats as unknown keep the clashing name, and the next clash is asked again.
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
    m_sameName.codes = codes;
    m_sameName.applyToAll = applyToAll;
    const QList<ConvertRow> rows{row(touch(path("a/report.pdf"))), row(touch(path("b/report.pdf"))),
                                  row(touch(path("c/report.pdf")))};
    JobRecord param;

    buildJob(param, rows, m_options, m_host, m_sameName);

    QCOMPARE(fileNames(param.outputs), outputs);
    QCOMPARE(m_sameName.askedFor.size(), questions);
    // The question always shows the clashing name, never a renamed one.
    for (const QString& asked : std::as_const(m_sameName.askedFor))
        QCOMPARE(asked, path(QStringLiteral("out/report.txt")));
    // initialize runs for every row, whether asked or not.
    QCOMPARE(m_sameName.initialized, 3);
    QCOMPARE(m_host.steps, steps);
    // Skipped rows are dropped from every list, keeping the lists the same length.
    QCOMPARE(param.sources.size(), param.outputs.size());
    QCOMPARE(param.pageRanges.size(), std::size_t(param.outputs.size()));
}

void JobTest::takenOnlyByExactName()
{
    // Names that differ in letter case are different files here.
    JobRecord param;
    buildJob(param, {row(touch(path("a/Report.pdf"))), row(touch(path("b/report.pdf")))}, m_options, m_host,
                     m_sameName);
    // Names are compared case-sensitively, so neither is taken.
    QCOMPARE(fileNames(param.outputs), (QStringList{"Report.txt", "report.txt"}));
    QVERIFY(m_sameName.askedFor.isEmpty());
}

void JobTest::quitStopsLookingAtRows()
{
    touch(path(QStringLiteral("out/b.txt")));
    const QList<ConvertRow> rows{row(touch(path("in/a.pdf"))), row(touch(path("in/b.pdf"))),
                                  row(touch(path("in/c.pdf")))};
    // Cancel at row b's clash empties the whole job, including row a, which was already added.
    m_sameName.codes = {SameNameCancel};
    JobRecord param;

    buildJob(param, rows, m_options, m_host, m_sameName);

    QVERIFY(param.outputs.isEmpty() && param.sources.isEmpty() && param.openOptions.isEmpty());
    QVERIFY(param.pageRanges.empty());
    // totalCount still holds the row count although the lists are emptied.
    QCOMPARE(param.totalCount, 3);
    QVERIFY(m_host.hidden);
    // Options were looked up for a, and for b before its clash; c is never examined.
    QCOMPARE(m_host.optionsAskedFor, (QStringList{rows[0].path, rows[1].path}));
    QCOMPARE(m_host.steps, 0);
}

void JobTest::closingTheWindowEndsTheBuild()
{
    // With closing set, the build stops after the first event round and adds nothing.
    m_host.closing = true;
    JobRecord param;
    buildJob(param, {row(touch(path("in/a.pdf"))), row(touch(path("in/b.pdf")))}, m_options, m_host, m_sameName);
    QVERIFY(param.outputs.isEmpty() && param.sources.isEmpty());
    QCOMPARE(m_host.eventRounds, 1);
}

void JobTest::pageArrays_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QList<int>>("ranges"); // first, last, first, last, ...
    QTest::addColumn<int>("reports");
    // The marker gives 1..total directly, however large the total.
    QTest::newRow("all pages") << "All Pages" << "12" << QList<int>{1, 12} << 0;
    QTest::newRow("all pages beyond the list syntax") << "All Pages" << "12000" << QList<int>{1, 12000} << 0;
    // Surrounding spaces are trimmed, and a single page becomes a range of one page.
    QTest::newRow("list trimmed") << "  3, 5-7 " << "12" << QList<int>{3, 3, 5, 7} << 0;
    // A descending range is passed through unchanged.
    QTest::newRow("reversed range kept") << "7-2" << "12" << QList<int>{7, 2} << 0;
    // Lower case does not match the marker; the text then fails as a list, is reported and falls
    // back to all pages.
    QTest::newRow("marker compared literally") << "all pages" << "12" << QList<int>{1, 12} << 1;
    QTest::newRow("invalid falls back") << "3--5" << "9" << QList<int>{1, 9} << 1;
    // Blank text is invalid too: it is reported once and replaced by 1..total.
    QTest::newRow("blank falls back") << "  " << "4" << QList<int>{1, 4} << 1;
}

void JobTest::pageArrays()
{
    QFETCH(QString, selection);
    QFETCH(QString, total);
    QFETCH(QList<int>, ranges);
    QFETCH(int, reports);

    const PageArray pages = pageRangesOf(ConvertRow{path("x.pdf"), selection, total}, m_host);

    QList<int> flat;
    for (const PageRange& range : pages)
        flat << range.first << range.last;
    QCOMPARE(flat, ranges);
    QCOMPARE(m_host.invalidReported, reports);
}

QTEST_GUILESS_MAIN(JobTest)
#include "tst_job.moc"
