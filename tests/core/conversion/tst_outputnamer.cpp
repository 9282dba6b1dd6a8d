/*
 * Tests how conversion jobs get their output names, and how page selections turn into ranges. Each
 * naming test puts real files in a fresh temporary folder and runs the jobs through nameOutputs
 * with an OutputNamer aimed at its "out" subfolder. That namer checks the real disk for taken
 * names and takes its answers from ScriptedSameName. init runs before every test and replaces both
 * the folder and the script, so no test sees another's files, answers or recorded questions.
 * firstChoiceOutput and PageSelection::ranges are checked on their own against data tables.
 */
#include "OutputNamer.h"
#include "OutputNaming.h"
#include "PageSelection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers each question from a script and records what it was shown.
struct ScriptedSameName : ISameNameQuestion
{
    // Answer codes by question index; once the list runs out, ask answers SameNameCancel.
    QList<int> codes;
    // Apply-to-all flag by question index; any question past the end of the list gets false.
    QList<bool> applyToAll;
    // Every taken name the namer asked about, in order. Its size before an append is the index of
    // the next question.
    QStringList askedFor;
    int initialized = 0;
    QString fileName;
    bool checked = false;

    // Keeps only the last name passed in; an earlier one is overwritten.
    void setFileName(const QString& name) override { fileName = name; }
    SameNameAnswer ask(const QString& takenName)
    {
        // The index is read before the append, so the first question uses codes[0]. With codes
        // {SameNameSkip}, the second question gets SameNameCancel.
        const int question = static_cast<int>(askedFor.size());
        askedFor << takenName;
        return {codes.value(question, SameNameCancel), applyToAll.value(question, false)};
    }
};

// Creates an empty file, truncating any existing one, along with its missing parent folders. If it
// cannot, qFatal aborts the whole run. It returns the path so calls can nest inside job(...).
QString touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
    return path;
}

// Every job covers pages 1 to 3 of a three-page source and leaves output unset for the namer to
// fill.
ConversionJob job(const QString& source, const QByteArray& openOptions = {})
{
    ConversionJob file;
    file.source = source;
    file.openOptions = openOptions;
    file.pages = {PageRange{1, 3}};
    file.pageCount = 3;
    return file;
}

// Gives bare file names in job order and leaves skipped jobs out, so expectations do not depend on
// the temporary folder's path.
QStringList outputsOf(const std::vector<ConversionJob>& jobs)
{
    QStringList names;
    for (const ConversionJob& file : jobs) {
        if (!file.skipped)
            names << QFileInfo(file.output).fileName();
    }
    return names;
}

} // namespace

class OutputNamerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyListGivesEmptyJob();
    void outputNames_data();
    void outputNames();
    void jobsKeepTheirOrderAndOptions();
    void takenNames_data();
    void takenNames();
    void takenOnlyByExactName();
    void quitEndsTheNaming();
    void pageArrays_data();
    void pageArrays();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedSameName m_sameName;
    QString m_outputFolder;

    QString path(const QString& relative) const { return m_dir->filePath(relative); }
    // The namer gets m_sameName twice: once through the lambda that answers a taken name and once
    // as the object given the file name. Existence is checked on the real disk. A nullopt result
    // means the naming was called off.
    std::optional<std::vector<ConversionJob>> name(std::vector<ConversionJob> jobs)
    {
        OutputNamer namer(
            m_outputFolder, [this](const QString& taken) { return m_sameName.ask(taken); },
            [](const QString& file) { return QFileInfo::exists(file); }, &m_sameName);
        return nameOutputs(std::move(jobs), namer);
    }
};

void OutputNamerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Clears the script and the recorded questions; without this, askedFor from the previous test
    // would carry over.
    m_sameName = ScriptedSameName{};
    m_outputFolder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(m_outputFolder));
}

void OutputNamerTest::emptyListGivesEmptyJob()
{
    // An empty list still gives an engaged optional holding an empty vector, not nullopt.
    const auto jobs = name({});
    QVERIFY(jobs && jobs->empty());
}

void OutputNamerTest::outputNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("expected");
    // Only the part after the last dot is replaced, so "report.final" stays whole.
    QTest::newRow("beside, last dot") << "/in/report.final.pdf" << "" << "/in/report.final.txt";
    QTest::newRow("upper-case extension") << "/in/Scan.PDF" << "" << "/in/Scan.txt";
    // A dot in a folder name is no extension, and a name without one stays whole.
    QTest::newRow("no extension") << "/in.dir/notes" << "" << "/in.dir/notes.txt";
    QTest::newRow("relative source") << "a.pdf" << "" << "a.txt";
    // With or without a trailing slash, the destination is joined with a single separator.
    QTest::newRow("dest without slash") << "/in/report.pdf" << "/out" << "/out/report.txt";
    QTest::newRow("dest with slash") << "/in/report.pdf" << "/out/" << "/out/report.txt";
    QTest::newRow("relative dest") << "/in/a.pdf" << "out/" << "out/a.txt";
    // On Linux a backslash is a character of the name like any other.
    QTest::newRow("backslash in the name") << "/in/back\\slash.pdf" << "/out" << "/out/back\\slash.txt";
    // Appending ".txt" to a 255-character name would give 259 characters. The base is cut to 251
    // so the result stays at 255.
    QTest::newRow("255-byte name without extension") << "/in/" + QString(255, u'n') << "/out"
                                                     << "/out/" + QString(251, u'n') + ".txt";
}

void OutputNamerTest::outputNames()
{
    QFETCH(QString, source);
    QFETCH(QString, dest);
    QFETCH(QString, expected);
    QCOMPARE(firstChoiceOutput(source, dest), expected);
}

void OutputNamerTest::jobsKeepTheirOrderAndOptions()
{
    const QString first = touch(path(QStringLiteral("Bücher/one.pdf")));
    const QString second = touch(path(QStringLiteral("in/two.pdf")));

    // The second job carries open options, which must pass through naming unchanged.
    const auto jobs = name({job(first), job(second, "password={secret}")});

    QVERIFY(jobs);
    QCOMPARE(jobs->size(), std::size_t(2));
    QCOMPARE(jobs->at(0).source, first);
    // The source sits under "Bücher", but the output goes to the output folder.
    QCOMPARE(jobs->at(0).output, path("out/one.txt"));
    QCOMPARE(jobs->at(1).output, path("out/two.txt"));
    QCOMPARE(jobs->at(1).openOptions, QByteArray("password={secret}"));
    QCOMPARE(jobs->at(1).pages.size(), std::size_t(1));
    // Free names need no question.
    QVERIFY(m_sameName.askedFor.isEmpty());
}

void OutputNamerTest::takenNames_data()
{
    // Three sources share the base name "report"; the destination may
    // already hold report.txt.
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<bool>>("applyToAll");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<int>("questions");

    const QList<bool> none;
    const QStringList free;
    const QStringList taken{"report.txt"};
    // Expected outputs in job order: the first job keeps report.txt, and the next two are numbered
    // from _1.
    const QStringList numbered{"report.txt", "report_1.txt", "report_2.txt"};
    // Jobs two and three each collide with a name already given in the run, so two questions are
    // asked.
    QTest::newRow("rename each") << free << QList<int>{SameNameRename, SameNameRename} << none << numbered << 2;
    // Apply-to-all on the first answer covers the third job, so it is never asked.
    QTest::newRow("rename all") << free << QList<int>{SameNameRename} << QList<bool>{true} << numbered << 1;
    // Numbering skips names already on disk: report.txt and report_1.txt exist, so the jobs get
    // _2, _3 and _4 after one question.
    QTest::newRow("rename past files on disk")
        << QStringList{"report.txt", "report_1.txt"} << QList<int>{SameNameRename} << QList<bool>{true}
        << QStringList{"report_2.txt", "report_3.txt", "report_4.txt"} << 1;
    // Overwriting applies to files from before the run; an output of the
    // same run is numbered instead of being destroyed.
    QTest::newRow("overwrite inside the run renames")
        << free << QList<int>{SameNameOverwrite, SameNameOverwrite} << none << numbered << 2;
    // Job one overwrites the report.txt on disk. Jobs two and three collide with job one's output
    // and are numbered even though they also answer overwrite, which makes three questions.
    QTest::newRow("overwrite on disk") << taken << QList<int>{SameNameOverwrite, SameNameOverwrite, SameNameOverwrite}
                                       << none << numbered << 3;
    // Jobs one and two are skipped. Job three renames, and since report.txt is on disk it gets
    // report_1.txt.
    QTest::newRow("skip each") << taken << QList<int>{SameNameSkip, SameNameSkip, SameNameRename} << none
                               << QStringList{"report_1.txt"} << 3;
    // A single skip with apply-to-all skips all three jobs, so no output is named.
    QTest::newRow("skip all") << taken << QList<int>{SameNameSkip} << QList<bool>{true} << QStringList{} << 1;
    // Codes 3 and 0 still end in numbered names, just as with rename.
    QTest::newRow("unknown answer keeps a free name") << free << QList<int>{3, 0} << none << numbered << 2;
}

void OutputNamerTest::takenNames()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QList<int>, codes);
    QFETCH(QList<bool>, applyToAll);
    QFETCH(QStringList, outputs);
    QFETCH(int, questions);
    // Puts the pre-existing files in place before naming starts.
    for (const QString& existing : std::as_const(onDisk))
        touch(path(QStringLiteral("out/") + existing));
    m_sameName.codes = codes;
    m_sameName.applyToAll = applyToAll;

    const auto jobs = name({job(touch(path("a/report.pdf"))), job(touch(path("b/report.pdf"))),
                            job(touch(path("c/report.pdf")))});

    QVERIFY(jobs);
    QCOMPARE(outputsOf(*jobs), outputs);
    QCOMPARE(m_sameName.askedFor.size(), questions);
    // Every question names the first-choice path, whatever name the job ends up with.
    for (const QString& asked : std::as_const(m_sameName.askedFor))
        QCOMPARE(asked, path(QStringLiteral("out/report.txt")));
    for (const ConversionJob& file : *jobs) {
        // A skipped job keeps its first-choice output, but it is left out of outputsOf.
        if (file.skipped)
            QCOMPARE(file.output, path(QStringLiteral("out/report.txt")));
        // Only a file from before the run that the user chose to overwrite
        // may be replaced; every other name must still be free at the end.
        else
            QCOMPARE(file.replaceExisting, QFileInfo::exists(file.output));
    }
}

void OutputNamerTest::takenOnlyByExactName()
{
    // Names that differ in letter case are different files here.
    const auto jobs = name({job(touch(path("a/Report.pdf"))), job(touch(path("b/report.pdf")))});
    QVERIFY(jobs);
    QCOMPARE(outputsOf(*jobs), (QStringList{"Report.txt", "report.txt"}));
    QVERIFY(m_sameName.askedFor.isEmpty());
}

void OutputNamerTest::quitEndsTheNaming()
{
    touch(path(QStringLiteral("out/b.txt")));
    m_sameName.codes = {SameNameCancel};

    // Only b.txt is taken, and the script answers its question with SameNameCancel.
    const auto jobs = name({job(touch(path("in/a.pdf"))), job(touch(path("in/b.pdf"))), job(touch(path("in/c.pdf")))});

    // Cancelling drops the whole result, including job a, which was already named.
    QVERIFY(!jobs);
    QCOMPARE(m_sameName.askedFor, QStringList{path("out/b.txt")});
}

void OutputNamerTest::pageArrays_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("ranges"); // first, last, first, last, ...
    // allPages gives one range from 1 to the total, whatever the total is.
    QTest::newRow("all pages") << "All Pages" << 12 << QList<int>{1, 12};
    QTest::newRow("all pages beyond the list syntax") << "All Pages" << 12000 << QList<int>{1, 12000};
    // Whitespace around the list is ignored, and a single page becomes the range 3 to 3.
    QTest::newRow("list trimmed") << "  3, 5-7 " << 12 << QList<int>{3, 3, 5, 7};
    // The bounds of a reversed range are not swapped.
    QTest::newRow("reversed range kept") << "7-2" << 12 << QList<int>{7, 2};
}

void OutputNamerTest::pageArrays()
{
    QFETCH(QString, selection);
    QFETCH(int, total);
    QFETCH(QList<int>, ranges);

    // The string "All Pages" in the table chooses allPages; any other string is parsed by
    // pageList.
    const PageSelection pages =
        selection == QStringLiteral("All Pages") ? PageSelection::allPages() : PageSelection::pageList(selection);
    QList<int> flat;
    for (const PageRange& range : pages.ranges(total))
        flat << range.first << range.last;
    QCOMPARE(flat, ranges);
}

QTEST_GUILESS_MAIN(OutputNamerTest)
#include "tst_outputnamer.moc"
