/*
 * Tests PdfListLoader, which opens each candidate PDF through a probe callback. Files that open
 * are handed to an add callback, and failures and duplicates are kept in rejected() for a report.
 * Harness wires the loader to FakeProbe, which logs opened paths and returns scripted page counts
 * or PdfProbe failure codes. It also supplies an add callback that appends a bare entry to the
 * same list the loader reads, so files already listed are found there. FakeProgress counts gauge
 * steps and can ask for a cancel. The last case runs the real PdfProbe on files written by the
 * fixture.
 */
#include "PdfListLoader.h"

#include "PdfFixture.h"
#include "PdfProbe.h"

#include <QtTest>

#include <optional>

namespace {

// The progress dialog's part in adding: counts steps and answers Cancel
// from the cancelAfter-th step on.
class FakeProgress : public IAddingProgress {
public:
    void advance() override { ++steps; }
    void restartRange(int maximum) override { ranges.append(maximum); }
    // Without cancelAfter, isCancel never answers Cancel; with 2, it answers Cancel once two steps
    // have been advanced.
    bool isCancel() const override { return cancelAfter && steps >= *cancelAfter; }

    int steps = 0;
    QList<int> ranges;
    std::optional<int> cancelAfter;
};

// A probe with scripted page counts per path (10 when not scripted) that
// logs what it opened.
struct FakeProbe {
    QHash<QString, int> results;
    QStringList opened;

    int operator()(const QString &path)
    {
        opened.append(path);
        return results.value(path, 10);
    }
};

struct Harness {
    PdfEntryList list;
    FakeProbe probe;
    FakeProgress progress;
    // Members are built in declaration order, so the list, probe and progress exist before the
    // loader binds them, and the lambdas reach the fakes through this at call time.
    PdfListLoader loader{list, [this](const QString &path) { return probe(path); },
                          [this](const QString &path, int pages) {
                              PdfEntry node;
                              node.path = path;
                              node.totalPages = pages;
                              list.append(node);
                          },
                          progress};

    QStringList paths() const
    {
        QStringList result;
        for (const PdfEntry &node : list)
            result.append(node.path);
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
    h.probe.results = {{"bad.pdf", PdfProbe::CannotOpen}, {"locked.pdf", PdfProbe::PasswordCancelled},
                       {"good.pdf", 3}};
    // good.pdf comes twice, and the second copy is found in the list; other.pdf is unscripted and
    // opens with 10 pages. addFound returns true because nothing cancelled.
    QVERIFY(h.loader.addFound({"good.pdf", "bad.pdf", "locked.pdf", "good.pdf", "other.pdf"}));

    QCOMPARE(h.paths(), (QStringList{"good.pdf", "other.pdf"}));
    QCOMPARE(h.list.first().totalPages, 3);
    QCOMPARE(h.loader.rejected().existFiles, QStringList{"good.pdf"});
    QCOMPARE(h.loader.rejected().invalidFiles, QStringList{"bad.pdf"});
    QCOMPARE(h.loader.rejected().invalidPassword, QStringList{"locked.pdf"});
    // The existing and unopenable files make a report necessary.
    QVERIFY(h.loader.rejected().needsReport());
    // Added and password-cancelled files advance the gauge; rejected ones do not.
    QCOMPARE(h.progress.steps, 3);
    // The gauge range is set once, to the candidate count of 5 with the duplicate included.
    QCOMPARE(h.progress.ranges, QList<int>{5});
}

void TestPdfListLoader::listedFileIsNotOpenedAgain()
{
    Harness h;
    h.loader.candidateStep("a.pdf");
    h.loader.candidateStep("A.pdf"); // letter case counts: another file
    h.loader.candidateStep("a.pdf");
    // The third call finds a.pdf already listed and does not open it.
    QCOMPARE(h.probe.opened, (QStringList{"a.pdf", "A.pdf"}));
    QCOMPARE(h.loader.rejected().existFiles, QStringList{"a.pdf"});
}

void TestPdfListLoader::cancelledPromptsAloneAreNotReported()
{
    Harness h;
    h.probe.results = {{"locked.pdf", PdfProbe::PasswordCancelled}};
    h.loader.candidateStep("locked.pdf");
    QVERIFY(h.list.isEmpty());
    QCOMPARE(h.loader.rejected().invalidPassword, QStringList{"locked.pdf"});
    // A cancelled password prompt is recorded, but on its own it does not call for a report.
    QVERIFY(!h.loader.rejected().needsReport());
}

void TestPdfListLoader::droppedPdfIsProbedBeforeTheCheck()
{
    Harness h;
    h.loader.addDroppedPdf("a.pdf");
    h.loader.addDroppedPdf("a.pdf");
    // The listed file was opened again (it may ask for its password) before being reported.
    QCOMPARE(h.probe.opened, (QStringList{"a.pdf", "a.pdf"}));
    QCOMPARE(h.paths(), QStringList{"a.pdf"});
    QCOMPARE(h.loader.rejected().existFiles, QStringList{"a.pdf"});
    // Dropped files do not move the progress gauge.
    QCOMPARE(h.progress.steps, 0);
}

void TestPdfListLoader::droppedPdfThatFailsIsNeitherAddedNorReported()
{
    Harness h;
    h.probe.results = {{"bad.pdf", PdfProbe::CannotOpen}, {"locked.pdf", PdfProbe::PasswordCancelled}};
    // Unlike addFound, a dropped file that cannot be opened or whose prompt is cancelled leaves
    // nothing in rejected().
    h.loader.addDroppedPdf("bad.pdf");
    h.loader.addDroppedPdf("locked.pdf");
    QVERIFY(h.list.isEmpty());
    QVERIFY(h.loader.rejected().invalidFiles.isEmpty());
    QVERIFY(h.loader.rejected().invalidPassword.isEmpty());
    QVERIFY(!h.loader.rejected().needsReport());
}

void TestPdfListLoader::fileReachedTwiceIsAddedOnceAndReportedOnce()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("a.pdf");
    // The scan goes by name only, so a single byte of content is enough.
    QVERIFY(fixture::writeBytes(pdf.toStdString(), "x"));

    Harness h;
    h.loader.addDroppedPdf(pdf);
    // The folder scan meets the file dropped earlier, which is reported as existing once and not
    // added again.
    QVERIFY(h.loader.addFound(h.loader.scanFolders({dir.path()}, true)));
    QCOMPARE(h.paths(), QStringList{pdf});
    QCOMPARE(h.loader.rejected().existFiles, QStringList{pdf});
}

void TestPdfListLoader::cancelKeepsWhatWasAdded()
{
    Harness h;
    h.progress.cancelAfter = 2;
    // Two files are opened and added, then isCancel stops the run and addFound returns false; the
    // two added stay in the list.
    QVERIFY(!h.loader.addFound({"1.pdf", "2.pdf", "3.pdf", "4.pdf"}));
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
    // A recursive scan goes into subfolders, accepts .PDF in capitals and skips the .txt file,
    // returning the files folder by folder in the order given.
    const QStringList deep = h.loader.scanFolders({dir.filePath("one"), dir.filePath("two")}, true);
    QCOMPARE(deep, (QStringList{dir.filePath("one/a.pdf"), dir.filePath("one/deeper/b.pdf"),
                                dir.filePath("two/c.PDF")}));
    // Without recursion, only the folder's own files are returned.
    const QStringList shallow = h.loader.scanFolders({dir.filePath("one")}, false);
    QCOMPARE(shallow, QStringList{dir.filePath("one/a.pdf")});
}

void TestPdfListLoader::realPdfsGetSizeAndPageCount()
{
    QTemporaryDir dir;
    const QString three = dir.filePath("Report.final.PDF");
    const QString broken = dir.filePath("broken.pdf");
    QVERIFY(fixture::writeNumberedPdf(three.toStdString(), 3));
    QVERIFY(fixture::writeBytes(broken.toStdString(), "not a pdf"));

    struct NoPrompt : IPasswordPrompt {
        // The prompt declines every request by returning no password.
        std::optional<QString> askPassword(const QString &, const QString &) override { return std::nullopt; }
    } prompt;
    PdfProbe process(prompt, [](const QString &) { return QString(); });
    PdfEntryList list;
    FakeProgress progress;
    // Here the add callback uses makePdfEntry, which fills the size, the file name and an All
    // Pages selection from the path.
    PdfListLoader loader(list, [&process](const QString &path) { return process.pageCount(path); },
                          [&list](const QString &path, int pages) { list.append(makePdfEntry(path, pages)); },
                          progress);
    loader.candidateStep(three);
    loader.candidateStep(broken);

    QCOMPARE(list.size(), 1);
    // Only the extension is lower-cased; the rest of the name, inner dot included, is kept.
    QCOMPARE(list.first().fileName, QStringLiteral("Report.final.pdf"));
    QVERIFY(list.first().selection.isAllPages());
    QCOMPARE(list.first().totalPages, 3);
    QCOMPARE(list.first().size, QFileInfo(three).size());
    QVERIFY(list.first().size > 0);
    // The text file named .pdf fails to open and is listed as invalid.
    QCOMPARE(loader.rejected().invalidFiles, QStringList{broken});
}

QTEST_GUILESS_MAIN(TestPdfListLoader)
#include "tst_pdflistloader.moc"
