/*
 * Checks the functions that put per-file results into words: library result codes into outcomes,
 * the end-of-run summary, the exit status, durations, the live progress line and the line printed
 * for each file. Each test builds FileReport values through the local report helper and compares
 * the produced text with exact expected strings, so wording, plurals and spacing are fixed here.
 * summaryText also takes the recognition mode, which decides how pages without text are described,
 * while exitStatus takes only the reports. None of the functions need an application object or a
 * process.
 */
#include "FileOutcome.h"
#include "ProgressText.h"
#include "RunSummary.h"
#include "nvpdf.h"

#include <QtTest>

// Lets both enums serve as data-table columns and pass through QFETCH.
Q_DECLARE_METATYPE(FileOutcome)
Q_DECLARE_METATYPE(RecognitionMode)

namespace {

// Builds a report whose output is the source with every ".pdf" replaced by ".txt", so "in/a.pdf"
// prints as "in/a.txt"; seconds stays 0, and failed pages and the reason default to none.
FileReport report(const QString &source, FileOutcome outcome, int pages = 0, int failedPages = 0,
                  const QString &reason = {})
{
    return {source, QString(source).replace(QLatin1String(".pdf"), QLatin1String(".txt")), outcome, pages, 0,
            failedPages, reason};
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void resultCodesInWords_data();
    void resultCodesInWords();
    void summaryListsWhatWasNotConverted();
    void summaryCountsFilesNeverStarted();
    void exitStatusFollowsFailures_data();
    void exitStatusFollowsFailures();
    void pagesThatCouldNotBeReadFailTheRun();
    void pagesWithoutTextAreNamed_data();
    void pagesWithoutTextAreNamed();
    void durations_data();
    void durations();
    void progressLine_data();
    void progressLine();
    void fileLines_data();
    void fileLines();
};

void ReportTest::resultCodesInWords_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<FileOutcome>("outcome");
    QTest::addColumn<QString>("words");
    QTest::newRow("ok") << int(NVPDF_OK) << FileOutcome::Converted << "converted";
    QTest::newRow("engine") << int(NVPDF_ENGINE_FAILED) << FileOutcome::EngineFailed << "engine failed";
    QTest::newRow("open") << int(NVPDF_OPEN_FAILED) << FileOutcome::CannotOpen << "cannot open";
    QTest::newRow("pages") << int(NVPDF_NO_PAGES) << FileOutcome::NoPages << "no pages";
    QTest::newRow("create") << int(NVPDF_CREATE_FAILED) << FileOutcome::CannotCreateOutput << "cannot create output";
    QTest::newRow("empty") << int(NVPDF_EMPTY_OUTPUT) << FileOutcome::EmptyOutput << "empty output";
    QTest::newRow("cancel") << int(NVPDF_CANCELLED) << FileOutcome::Cancelled << "cancelled";
    // Any code without a row of its own, such as 42 or -1, becomes Unexpected.
    QTest::newRow("unknown") << 42 << FileOutcome::Unexpected << "unexpected result";
    QTest::newRow("negative") << -1 << FileOutcome::Unexpected << "unexpected result";
}

void ReportTest::resultCodesInWords()
{
    QFETCH(int, code);
    QFETCH(FileOutcome, outcome);
    QCOMPARE(outcomeOfResultCode(code), outcome);
    QTEST(outcomeWords(outcome), "words");
}

void ReportTest::summaryListsWhatWasNotConverted()
{
    // Seven files, three converted: a, d and f. f still counts as converted but is listed for its
    // two unreadable pages, the skipped file counts in the total but not as converted, and any
    // reason follows the words in parentheses.
    const std::vector<FileReport> reports{
        report("in/a.pdf", FileOutcome::Converted, 3),
        report("in/b.pdf", FileOutcome::CannotOpen),
        report("in/c.pdf", FileOutcome::PasswordMissing),
        report("in/d.pdf", FileOutcome::Converted, 1),
        report("in/e.pdf", FileOutcome::SkippedExisting),
        report("in/f.pdf", FileOutcome::Converted, 9, 2, QStringLiteral("Page 4 took longer than the limit of 60 s")),
        report("in/g.pdf", FileOutcome::CannotCreateOutput, 0, 0, QStringLiteral("No space left on device")),
    };
    QCOMPARE(summaryText(reports, RecognitionMode::Auto),
             QStringLiteral("3/7 converted\n"
                            "  in/b.pdf: cannot open\n"
                            "  in/c.pdf: password missing or wrong\n"
                            "  in/e.pdf: skipped, output exists\n"
                            "  in/f.pdf: 2 pages could not be read (Page 4 took longer than the limit of 60 s)\n"
                            "  in/g.pdf: cannot create output (No space left on device)\n"));
}

void ReportTest::summaryCountsFilesNeverStarted()
{
    // Cancelled files are listed one by one, while files never started are only counted in a
    // closing Interrupted line.
    const std::vector<FileReport> reports{
        report("in/a.pdf", FileOutcome::Converted, 3),
        report("in/b.pdf", FileOutcome::Cancelled),
        report("in/c.pdf", FileOutcome::NotStarted),
        report("in/d.pdf", FileOutcome::NotStarted),
    };
    QCOMPARE(summaryText(reports, RecognitionMode::Auto), QStringLiteral("1/4 converted\n"
                                                  "  in/b.pdf: cancelled\n"
                                                  "Interrupted: 2 files not started\n"));
    // A single file not started takes the singular "1 file".
    QCOMPARE(summaryText({report("in/x.pdf", FileOutcome::NotStarted)}, RecognitionMode::Auto),
             QStringLiteral("0/1 converted\nInterrupted: 1 file not started\n"));
}

void ReportTest::exitStatusFollowsFailures_data()
{
    QTest::addColumn<QList<FileOutcome>>("outcomes");
    QTest::addColumn<int>("status");
    // An empty run succeeds, and so does a skip the user asked for; a file never started or
    // failing in any way makes the run partial.
    QTest::newRow("nothing to do") << QList<FileOutcome>{} << ExitAllConverted;
    QTest::newRow("all converted") << QList<FileOutcome>{FileOutcome::Converted, FileOutcome::Converted}
                                   << ExitAllConverted;
    QTest::newRow("skipped on request") << QList<FileOutcome>{FileOutcome::Converted, FileOutcome::SkippedExisting}
                                        << ExitAllConverted;
    QTest::newRow("one failed") << QList<FileOutcome>{FileOutcome::Converted, FileOutcome::EmptyOutput}
                                << ExitSomeFailed;
    QTest::newRow("interrupted") << QList<FileOutcome>{FileOutcome::Converted, FileOutcome::NotStarted}
                                 << ExitSomeFailed;
    QTest::newRow("password") << QList<FileOutcome>{FileOutcome::PasswordMissing} << ExitSomeFailed;
}

// Converted text with pages missing is not a whole conversion.
void ReportTest::pagesThatCouldNotBeReadFailTheRun()
{
    // One unreadable page out of nine is enough to fail the run even though the outcome is
    // Converted.
    QCOMPARE(exitStatus({report("in/a.pdf", FileOutcome::Converted, 9, 1)}), ExitSomeFailed);
    QCOMPARE(fileLine(3, 9, report("in/a.pdf", FileOutcome::Converted, 9, 2)),
             QStringLiteral("[3/9] in/a.pdf -> in/a.txt (9 pages, 2 could not be read)"));
}

void ReportTest::pagesWithoutTextAreNamed_data()
{
    QTest::addColumn<RecognitionMode>("mode");
    QTest::addColumn<int>("textless");
    QTest::addColumn<int>("recognised");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("line");
    // When every page lacks text, here 4 of 4, the count is dropped from the words; otherwise it
    // is given, as in "on 1 page". Never says "OCR off", the other modes "no text found", and the
    // file line adds the recognised count only when it is not zero.
    QTest::newRow("scan, OCR off") << RecognitionMode::Never << 4 << 0 << "no text layer; OCR off"
                                   << "(4 pages)";
    QTest::newRow("blank pages, OCR off") << RecognitionMode::Never << 1 << 0
                                          << "no text layer on 1 page; OCR off" << "(4 pages)";
    QTest::newRow("scan recognised, nothing found") << RecognitionMode::Auto << 4 << 4 << "no text found"
                                                    << "(4 pages, 4 recognised)";
    QTest::newRow("some found") << RecognitionMode::Always << 2 << 4 << "no text found on 2 pages"
                                << "(4 pages, 4 recognised)";
    QTest::newRow("all found") << RecognitionMode::Auto << 0 << 3 << "" << "(4 pages, 3 recognised)";
}

// Pages without text are named, but the text file is what the PDF holds:
// the run does not fail for them.
void ReportTest::pagesWithoutTextAreNamed()
{
    QFETCH(RecognitionMode, mode);
    QFETCH(QString, problem);
    FileReport scan = report("in/a.pdf", FileOutcome::Converted, 4);
    QFETCH(int, textless);
    QFETCH(int, recognised);
    scan.textlessPages = textless;
    scan.recognisedPages = recognised;
    // A file with no problem adds no summary line at all.
    const QString listed = problem.isEmpty() ? QString() : "  in/a.pdf: " + problem + '\n';
    QCOMPARE(summaryText({scan}, mode), "1/1 converted\n" + listed);
    // Textless pages never change the exit status.
    QCOMPARE(exitStatus({scan}), ExitAllConverted);
    QFETCH(QString, line);
    // The first two arguments are the position and total shown as [1/1].
    QCOMPARE(fileLine(1, 1, scan), "[1/1] in/a.pdf -> in/a.txt " + line);
}

void ReportTest::exitStatusFollowsFailures()
{
    QFETCH(QList<FileOutcome>, outcomes);
    std::vector<FileReport> reports;
    // All reports share one source, as only their outcomes matter here.
    for (const FileOutcome outcome : outcomes)
        reports.push_back(report("in/a.pdf", outcome));
    QTEST(exitStatus(reports), "status");
}

void ReportTest::durations_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // Seconds are truncated, not rounded, so 59.9 gives 0:59; hours appear from 3600 on, with
    // minutes then padded to two digits, as 37325 s is 10 h 22 min 5 s; negative values show as
    // 0:00.
    QTest::newRow("zero") << 0.0 << "0:00";
    QTest::newRow("rounded down") << 59.9 << "0:59";
    QTest::newRow("minute") << 61.0 << "1:01";
    QTest::newRow("under an hour") << 3599.0 << "59:59";
    QTest::newRow("hour") << 3600.0 << "1:00:00";
    QTest::newRow("hours") << 37325.0 << "10:22:05";
    QTest::newRow("negative") << -5.0 << "0:00";
}

void ReportTest::durations()
{
    QFETCH(double, seconds);
    QTEST(durationText(seconds), "text");
}

void ReportTest::progressLine_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<qint64>("pages");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("bytesDone");
    QTest::addColumn<qint64>("bytesTotal");
    QTest::addColumn<QString>("line");
    // Pages per second is pages over seconds, 50 / 4 = 12.5 below; until a file is done the ETA is
    // unknown and shows --:--.
    QTest::newRow("start") << 0 << 10 << qint64(0) << 0.0 << qint64(0) << qint64(1000)
                           << "0/10 files, 0.0 pages/s, ETA --:--";
    QTest::newRow("nothing done yet") << 0 << 10 << qint64(0) << 4.0 << qint64(0) << qint64(1000)
                                      << "0/10 files, 0.0 pages/s, ETA --:--";
    // Two big files of ten took 4 s for 80 % of the bytes: 1 s is left, not 16.
    QTest::newRow("big files first") << 2 << 10 << qint64(50) << 4.0 << qint64(800) << qint64(1000)
                                     << "2/10 files, 12.5 pages/s, ETA 0:01";
    // The ETA scales elapsed time by the bytes still to go: 4 s × 800 / 200 gives 16 s here,
    // against 4 × 200 / 800 = 1 s in the row above.
    QTest::newRow("small files first") << 2 << 10 << qint64(50) << 4.0 << qint64(200) << qint64(1000)
                                       << "2/10 files, 12.5 pages/s, ETA 0:16";
    // With no byte total the ETA falls back to files: 4 s × 8 left / 2 done = 16 s.
    QTest::newRow("empty sources count as files") << 2 << 10 << qint64(0) << 4.0 << qint64(0) << qint64(0)
                                                   << "2/10 files, 0.0 pages/s, ETA 0:16";
    // Nothing left gives 0:00, and 500 pages in 100 s gives 5.0 pages/s.
    QTest::newRow("done") << 10 << 10 << qint64(500) << 100.0 << qint64(1000) << qint64(1000)
                          << "10/10 files, 5.0 pages/s, ETA 0:00";
}

void ReportTest::progressLine()
{
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(qint64, pages);
    QFETCH(double, seconds);
    QFETCH(qint64, bytesDone);
    QFETCH(qint64, bytesTotal);
    // The :: reaches the free function, which this slot of the same name would otherwise hide.
    QTEST(::progressLine({done, total, pages, seconds, bytesDone, bytesTotal}), "line");
}

void ReportTest::fileLines_data()
{
    QTest::addColumn<FileOutcome>("outcome");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("line");
    QTest::newRow("converted") << FileOutcome::Converted << 12 << "[3/9] in/a.pdf -> in/a.txt (12 pages)";
    // One page takes the singular.
    QTest::newRow("one page") << FileOutcome::Converted << 1 << "[3/9] in/a.pdf -> in/a.txt (1 page)";
    // A failed file shows its outcome words after a colon and no output path.
    QTest::newRow("failed") << FileOutcome::NoPages << 0 << "[3/9] in/a.pdf: no pages";
}

void ReportTest::fileLines()
{
    QFETCH(FileOutcome, outcome);
    QFETCH(int, pages);
    QTEST(fileLine(3, 9, report("in/a.pdf", outcome, pages)), "line");
}

QTEST_APPLESS_MAIN(ReportTest)
#include "tst_report.moc"
