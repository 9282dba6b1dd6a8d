/*
 * Checks how buildJobs turns source PDFs, an output folder and a collision mode into one
 * conversion job per source. Files already on disk are given by a predicate over a fixed set of
 * names. Each data row gives the sources, the folder (empty puts each output beside its source),
 * the names taken before the run, the mode and the expected outputs. The test compares those
 * outputs and also checks that job i keeps source i.
 */
#include "BatchConversion.h"

#include <QtTest>

#include <QSet>

// This lets CollisionMode serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CollisionMode)

namespace {

// Outputs as one list; a skipped job shows as "skip:" and its taken name.
QStringList outputsOf(const std::vector<ConversionJob> &jobs)
{
    // Folding the skip flag into the string lets one list comparison check both the name and the
    // flag; under Skip, the second of two reports gives "skip:/out/report.txt".
    QStringList outputs;
    for (const ConversionJob &job : jobs)
        outputs.append(job.skipped ? QStringLiteral("skip:") + job.output : job.output);
    return outputs;
}

} // namespace

class JobListTest : public QObject {
    Q_OBJECT
private slots:
    void collisionsAreResolvedAgainstDiskAndRun_data();
    void collisionsAreResolvedAgainstDiskAndRun();
};

void JobListTest::collisionsAreResolvedAgainstDiskAndRun_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<CollisionMode>("mode");
    QTest::addColumn<QStringList>("outputs");

    // Both sources share the base name "report" but sit in different folders, so they clash only
    // when sent to one output folder.
    const QStringList twoReports{"/a/report.pdf", "/b/report.pdf"};
    QTest::newRow("rename: free names")
        << QStringList{"/a/x.pdf", "/a/y.pdf"} << "/out" << QStringList{} << CollisionMode::Rename
        << QStringList{"/out/x.txt", "/out/y.txt"};
    QTest::newRow("rename: same base name in one run")
        << twoReports << "/out" << QStringList{} << CollisionMode::Rename
        << QStringList{"/out/report.txt", "/out/report_1.txt"};
    // report, report_1 and report_2 are taken on disk, so the row expects the counting to go on to
    // report_3.
    QTest::newRow("rename: counts past taken numbers")
        << QStringList{"/a/report.pdf"} << "/out" << QStringList{"/out/report.txt", "/out/report_1.txt", "/out/report_2.txt"}
        << CollisionMode::Rename << QStringList{"/out/report_3.txt"};
    // The disk holds report.txt, so the first job gets report_1; the second clashes with the disk
    // and with the first job, so it gets report_2.
    QTest::newRow("rename: run and disk together")
        << twoReports << "/out" << QStringList{"/out/report.txt"} << CollisionMode::Rename
        << QStringList{"/out/report_1.txt", "/out/report_2.txt"};
    // With no output folder, each output lands beside its own source, so the two folders keep the
    // names apart.
    QTest::newRow("rename: beside sources no clash")
        << twoReports << "" << QStringList{} << CollisionMode::Rename << QStringList{"/a/report.txt", "/b/report.txt"};
    // "/a/../a//report.PDF" is the first folder spelled another way, and it is expected to clash;
    // the upper-case extension still gives ".txt".
    QTest::newRow("rename: two spellings of one folder")
        << QStringList{"/a/report.pdf", "/a/../a//report.PDF"} << "" << QStringList{} << CollisionMode::Rename
        << QStringList{"/a/report.txt", "/a/report_1.txt"};
    QTest::newRow("overwrite: existing file")
        << QStringList{"/a/report.pdf"} << "/out" << QStringList{"/out/report.txt"} << CollisionMode::Overwrite
        << QStringList{"/out/report.txt"};
    // Overwriting another output of the same run would lose it silently.
    QTest::newRow("overwrite: same base name in one run")
        << twoReports << "/out" << QStringList{"/out/report.txt"} << CollisionMode::Overwrite
        << QStringList{"/out/report.txt", "/out/report_1.txt"};
    // A PDF named like its own output is never replaced by it.
    QTest::newRow("overwrite: never the source")
        << QStringList{"/a/notes.txt"} << "" << QStringList{"/a/notes.txt"} << CollisionMode::Overwrite
        << QStringList{"/a/notes_1.txt"};
    // The first output already exists, so that job is marked skipped under the name it would have
    // taken; the second is free.
    QTest::newRow("skip: existing file")
        << twoReports << "" << QStringList{"/a/report.txt"} << CollisionMode::Skip
        << QStringList{"skip:/a/report.txt", "/b/report.txt"};
    // Nothing is on disk, but the second job would take the first job's name, so it is skipped.
    QTest::newRow("skip: same base name in one run")
        << twoReports << "/out" << QStringList{} << CollisionMode::Skip
        << QStringList{"/out/report.txt", "skip:/out/report.txt"};
}

void JobListTest::collisionsAreResolvedAgainstDiskAndRun()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, outputFolder);
    QFETCH(QStringList, existing);
    QFETCH(CollisionMode, mode);
    // The lambda captures onDisk by reference; the set outlives the buildJobs call, which is the
    // only place the predicate is used.
    const QSet<QString> onDisk(existing.begin(), existing.end());
    const std::vector<ConversionJob> jobs =
        buildJobs(sources, outputFolder, mode, [&](const QString &name) { return onDisk.contains(name); });
    QTEST(outputsOf(jobs), "outputs");
    // Skipped jobs stay in the vector too, so the jobs line up with the sources index for index.
    for (size_t i = 0; i < jobs.size(); ++i)
        QCOMPARE(jobs[i].source, sources.at(static_cast<qsizetype>(i)));
}

// No application object is created; buildJobs works only on strings and the injected predicate.
QTEST_APPLESS_MAIN(JobListTest)
#include "tst_joblist.moc"
