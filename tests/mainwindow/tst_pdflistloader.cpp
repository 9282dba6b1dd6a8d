/*
 * Tests TPdfListLoader without the form or real PDFs. Harness wires it to a list, a scripted probe
 * used in place of opening files, an add callback that appends a node, and FakeProgress standing
 * for the progress dialog. Each test calls AddFound, CandidateStep, AddDroppedPdf or ScanFolders,
 * then reads the list, the probe's log, the progress counts and Rejected(). The last test wires
 * the loader to TNVPdfProcess and MakeFileInfoNode on real files.
 */
#include "PdfListLoader.h"

#include "PdfFixture.h"
#include "UnitPdfProcess.h"

#include <QtTest>

#include <optional>

namespace {

// The progress dialog's part in adding: counts steps and answers Cancel
// from the cancelAfter-th step on.
class FakeProgress : public IAddingProgress {
public:
    void Advance() override { ++steps; }
    void RestartRange(int maximum) override { ranges.append(maximum); }
    // Unset means never cancel. With cancelAfter 2 it answers false after 0 and 1 steps and true
    // from 2 on.
    bool IsCancel() const override { return cancelAfter && steps >= *cancelAfter; }

    int steps = 0;
    QList<int> ranges;
    std::optional<int> cancelAfter;
};

// A probe with scripted page counts per path (10 when not scripted) that
// logs what it opened.
struct FakeProbe {
    QHash<QString, int> results;
    QStringList opened;

    // Every call is logged, even for files the loader then rejects.
    int operator()(const QString &path)
    {
        opened.append(path);
        return results.value(path, 10);
    }
};

struct Harness {
    TNVPDFFileInfoList list;
    FakeProbe probe;
    FakeProgress progress;
    // The lambdas capture this, so a Harness must not be copied or moved. list, probe and progress
    // are declared first, so they exist before the loader takes them.
    TPdfListLoader loader{list, [this](const QString &path) { return probe(path); },
                          [this](const QString &path, int pages) {
                              TNVPDFFileInfoNode node;
                              node.Path = path;
                              node.TotalPages = pages;
                              list.append(node);
                          },
                          progress};

    QStringList paths() const
    {
        QStringList result;
        for (const TNVPDFFileInfoNode &node : list)
            result.append(node.Path);
        return result;
    }
};

} // namespace

class TestPdfListLoader : public QObject {
    Q_OBJECT

private slots:
    void candidatesAreSortedByOutcome();
    void listedFileIsNotOpenedAgain();
    void cancelledPromptsAloneAreNotReported();
    void droppedPdfIsProbedBeforeTheCheck();
    void droppedPdfThatFailsIsNeitherAddedNorReported();
    void fileReachedTwiceIsAddedOnceAndReportedOnce();
    void cancelKeepsWhatWasAdded();
    void droppedFoldersAreSearchedWithSubFolders();
    void realPdfsGetSizeAndPageCount();
};

void TestPdfListLoader::candidatesAreSortedByOutcome()
{
    Harness h;
    h.probe.results = {{"bad.pdf", TNVPdfProcess::CannotOpen}, {"locked.pdf", TNVPdfProcess::PasswordCancelled},
                       {"good.pdf", 3}};
    // Of five candidates, the first good.pdf is added with 3 pages, bad.pdf is invalid and
    // locked.pdf's prompt was cancelled. The second good.pdf is already listed, and other.pdf is
    // added with the default 10 pages.
    QVERIFY(h.loader.AddFound({"good.pdf", "bad.pdf", "locked.pdf", "good.pdf", "other.pdf"}));

    QCOMPARE(h.paths(), (QStringList{"good.pdf", "other.pdf"}));
    QCOMPARE(h.list.first().TotalPages, 3);
    QCOMPARE(h.loader.Rejected().existFiles, QStringList{"good.pdf"});
    QCOMPARE(h.loader.Rejected().invalidFiles, QStringList{"bad.pdf"});
    QCOMPARE(h.loader.Rejected().InvalidPassword, QStringList{"locked.pdf"});
    QVERIFY(h.loader.Rejected().NeedsReport());
    // Added and password-cancelled files advance the gauge; rejected ones do not.
    QCOMPARE(h.progress.steps, 3);
    // The range is restarted once with the full candidate count, duplicate included.
    QCOMPARE(h.progress.ranges, QList<int>{5});
}

void TestPdfListLoader::listedFileIsNotOpenedAgain()
{
    Harness h;
    h.loader.CandidateStep("a.pdf");
    h.loader.CandidateStep("A.pdf"); // letter case counts: another file
    h.loader.CandidateStep("a.pdf");
    // The third call matches the listed "a.pdf" without probing it again.
    QCOMPARE(h.probe.opened, (QStringList{"a.pdf", "A.pdf"}));
    QCOMPARE(h.loader.Rejected().existFiles, QStringList{"a.pdf"});
}

void TestPdfListLoader::cancelledPromptsAloneAreNotReported()
{
    Harness h;
    h.probe.results = {{"locked.pdf", TNVPdfProcess::PasswordCancelled}};
    h.loader.CandidateStep("locked.pdf");
    QVERIFY(h.list.isEmpty());
    QCOMPARE(h.loader.Rejected().InvalidPassword, QStringList{"locked.pdf"});
    // A cancelled prompt is recorded but needs no report unless other rejections exist.
    QVERIFY(!h.loader.Rejected().NeedsReport());
}

void TestPdfListLoader::droppedPdfIsProbedBeforeTheCheck()
{
    Harness h;
    h.loader.AddDroppedPdf("a.pdf");
    h.loader.AddDroppedPdf("a.pdf");
    // The listed file was opened again (it may ask for its password) before being reported.
    QCOMPARE(h.probe.opened, (QStringList{"a.pdf", "a.pdf"}));
    QCOMPARE(h.paths(), QStringList{"a.pdf"});
    QCOMPARE(h.loader.Rejected().existFiles, QStringList{"a.pdf"});
    // Dropped PDFs do not move the gauge.
    QCOMPARE(h.progress.steps, 0);
}

void TestPdfListLoader::droppedPdfThatFailsIsNeitherAddedNorReported()
{
    Harness h;
    h.probe.results = {{"bad.pdf", TNVPdfProcess::CannotOpen}, {"locked.pdf", TNVPdfProcess::PasswordCancelled}};
    h.loader.AddDroppedPdf("bad.pdf");
    h.loader.AddDroppedPdf("locked.pdf");
    // A dropped file that cannot be opened, or whose prompt is cancelled, is skipped silently.
    QVERIFY(h.list.isEmpty());
    QVERIFY(h.loader.Rejected().invalidFiles.isEmpty());
    QVERIFY(h.loader.Rejected().InvalidPassword.isEmpty());
    QVERIFY(!h.loader.Rejected().NeedsReport());
}

void TestPdfListLoader::fileReachedTwiceIsAddedOnceAndReportedOnce()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("a.pdf");
    QVERIFY(fixture::writeBytes(pdf.toStdString(), "x"));

    Harness h;
    h.loader.AddDroppedPdf(pdf);
    // The file is reached once by the drop and once by scanning its folder. It is kept once and
    // reported once as existing.
    QVERIFY(h.loader.AddFound(h.loader.ScanFolders({dir.path()}, true)));
    QCOMPARE(h.paths(), QStringList{pdf});
    QCOMPARE(h.loader.Rejected().existFiles, QStringList{pdf});
}

void TestPdfListLoader::cancelKeepsWhatWasAdded()
{
    Harness h;
    // Steps 1 and 2 add the first two files. The cancel check then stops AddFound before 3.pdf is
    // probed, and AddFound returns false.
    h.progress.cancelAfter = 2;
    QVERIFY(!h.loader.AddFound({"1.pdf", "2.pdf", "3.pdf", "4.pdf"}));
    QCOMPARE(h.paths(), (QStringList{"1.pdf", "2.pdf"}));
    QCOMPARE(h.probe.opened.size(), 2);
}

void TestPdfListLoader::droppedFoldersAreSearchedWithSubFolders()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("one/deeper"));
    QVERIFY(QDir(dir.path()).mkpath("two"));
    for (const char *name : {"one/a.pdf", "one/deeper/b.pdf", "one/skip.txt", "two/c.PDF"})
        QVERIFY(fixture::writeBytes(dir.filePath(name).toStdString(), "x"));

    Harness h;
    // Subfolders are searched. skip.txt is ignored, and the upper-case ".PDF" extension is
    // accepted.
    const QStringList deep = h.loader.ScanFolders({dir.filePath("one"), dir.filePath("two")}, true);
    QCOMPARE(deep, (QStringList{dir.filePath("one/a.pdf"), dir.filePath("one/deeper/b.pdf"), dir.filePath("two/c.PDF")}));
    // Without subfolders, one/deeper/b.pdf is not reached.
    const QStringList shallow = h.loader.ScanFolders({dir.filePath("one")}, false);
    QCOMPARE(shallow, QStringList{dir.filePath("one/a.pdf")});
}

void TestPdfListLoader::realPdfsGetSizeAndPageCount()
{
    QTemporaryDir dir;
    const QString three = dir.filePath("Report.final.PDF");
    const QString broken = dir.filePath("broken.pdf");
    QVERIFY(fixture::writeNumberedPdf(three.toStdString(), 3));
    QVERIFY(fixture::writeBytes(broken.toStdString(), "not a pdf"));

    // Declines any password prompt.
    struct NoPrompt : IPasswordPrompt {
        std::optional<QString> AskPassword(const QString &, const QString &) override { return std::nullopt; }
    } prompt;
    TNVPdfProcess process(prompt, [](const QString &) { return QString(); });
    TNVPDFFileInfoList list;
    FakeProgress progress;
    TPdfListLoader loader(list, [&process](const QString &path) { return process.GetPageCount(path); },
                          [&list](const QString &path, int pages) { list.append(MakeFileInfoNode(path, pages)); },
                          progress);
    loader.CandidateStep(three);
    loader.CandidateStep(broken);

    QCOMPARE(list.size(), 1);
    // The node lower-cases only the last suffix, starts with "All Pages" and takes its size from
    // the file on disk.
    QCOMPARE(list.first().FileName, QStringLiteral("Report.final.pdf"));
    QCOMPARE(list.first().SelectedPages, QStringLiteral("All Pages"));
    QCOMPARE(list.first().TotalPages, 3);
    QCOMPARE(list.first().Size, QFileInfo(three).size());
    QVERIFY(list.first().Size > 0);
    // The unreadable file is rejected as invalid and not added.
    QCOMPARE(loader.Rejected().invalidFiles, QStringList{broken});
}

// No widgets are created, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestPdfListLoader)
#include "tst_pdflistloader.moc"
