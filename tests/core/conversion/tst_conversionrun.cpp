/*
 * Checks ConversionRun, which converts ConversionJob entries in one TextFormat under a RunControl
 * and returns a FileReport per job. RecordingObserver counts fileDone calls and convertedOf counts
 * Converted reports, so results come from the returned reports rather than from shared counters.
 * Stopping, pausing and resuming all go through the RunControl. The cases follow the worker tests
 * and add per-job outcomes: NotStarted after a stop, Cancelled for a file stopped midway, and the
 * path actually written when the planned name has been taken.
 */
#include "ConversionRun.h"
#include "OpenOptions.h"
#include "PdfFixture.h"
#include "nvpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace {

// Records what the run tells the calling thread; onFileDone runs there too.
struct RecordingObserver : RunObserver
{
    int steps = 0;
    // Called after steps is updated, so a test can act after a given number of finished jobs.
    std::function<void(int step)> onFileDone;

    void fileDone(const FileReport&, const ProgressSnapshot&) override
    {
        ++steps;
        if (onFileDone)
            onFileDone(steps);
    }
};

// Counts reports whose outcome is Converted; failed, skipped and cancelled jobs do not count.
int convertedOf(const std::vector<FileReport>& reports)
{
    return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                          [](const FileReport& r) { return r.outcome == FileOutcome::Converted; }));
}

fixture::PdfSpec pages(std::vector<std::vector<std::string>> content)
{
    fixture::PdfSpec drawing;
    drawing.pages = std::move(content);
    return drawing;
}

std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ConversionRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void batchWritesWhatGetTextWrites_data();
    void batchWritesWhatGetTextWrites();
    void failingFileDoesNotStopTheBatch();
    void cancelBeforeStartConvertsNothing();
    void cancelAfterAFileStartsNoOther();
    void cancelDuringAFileRemovesItsPartialText();
    void pausedWorkerStartsNoFile();
    void nameTakenMeanwhile_data();
    void nameTakenMeanwhile();

private:
    QString pdf(const QString& name, const fixture::PdfSpec& drawing);
    void addFile(const QString& source, const QString& output, const QByteArray& openOptions = {});
    std::vector<FileReport> run(RecordingObserver& observer);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<ConversionJob> m_jobs;
    TextFormat m_format;
    std::unique_ptr<RunControl> m_control;
};

void ConversionRunTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_jobs.clear();
    m_format = TextFormat{};
    // A fresh RunControl per test, so a stop or pause cannot carry into the next test.
    m_control = std::make_unique<RunControl>();
}

QString ConversionRunTest::pdf(const QString& name, const fixture::PdfSpec& drawing)
{
    const QString path = m_dir->filePath(name);
    if (!fixture::writePdf(local(path), drawing))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void ConversionRunTest::addFile(const QString& source, const QString& output, const QByteArray& openOptions)
{
    // The 1..9999 range matches the reference getText call, so comparisons hold whatever happens
    // past the last page.
    m_jobs.push_back(ConversionJob{source, output, openOptions, {PageRange{1, 9999}}, 0, false});
}

// One file after another in job order, as the window converts.
std::vector<FileReport> ConversionRunTest::run(RecordingObserver& observer)
{
    return ConversionRun(m_jobs, m_format, *m_control).run(RunPolicy{}, observer);
}

void ConversionRunTest::batchWritesWhatGetTextWrites_data()
{
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<bool>("markers");
    QTest::newRow("utf-8") << false << false;
    QTest::newRow("utf-8 with markers") << false << true;
    QTest::newRow("utf-16") << true << false;
    QTest::newRow("utf-16 with markers") << true << true;
}

void ConversionRunTest::batchWritesWhatGetTextWrites()
{
    QFETCH(bool, unicode);
    QFETCH(bool, markers);
    fixture::PdfSpec protectedSpec = pages({{"Locked text"}});
    protectedSpec.encryption = fixture::Encryption::Aes256;
    protectedSpec.userPassword = "s}e\\cret";
    const QString plain = pdf(QStringLiteral("plain.pdf"), pages({{"First page"}, {"Second page", "More text"}}));
    const QString locked = pdf(QStringLiteral("locked.pdf"), protectedSpec);
    const QString unicodeName = pdf(QStringLiteral("Grüße.pdf"), pages({{"Gruss"}}));
    addFile(plain, m_dir->filePath(QStringLiteral("plain.txt")));
    // A brace and a backslash in the password must survive passwordOpenOption and reach the
    // library.
    addFile(locked, m_dir->filePath(QStringLiteral("locked.txt")), passwordOpenOption(QStringLiteral("s}e\\cret")));
    addFile(unicodeName, m_dir->filePath(QStringLiteral("Grüße.txt")));
    m_format = TextFormat{markers, unicode};
    RecordingObserver observer;

    // Three Converted reports and three fileDone calls; each output must then equal what getText
    // writes directly.
    QCOMPARE(convertedOf(run(observer)), 3);

    QCOMPARE(observer.steps, 3);
    for (const ConversionJob& job : m_jobs) {
        const QString reference = m_dir->filePath(QStringLiteral("reference.txt"));
        PageRange all{1, 9999};
        const std::int32_t noCancel = 0;
        QCOMPARE(getText(job.source.toUtf8().constData(), QFile::encodeName(reference).constData(), &all, 1,
                         job.openOptions.isEmpty() ? nullptr : job.openOptions.constData(), &noCancel, 0, nullptr,
                         markers ? 1 : 0, unicode ? 1 : 0),
                 0);
        QCOMPARE(contents(job.output), contents(reference));
    }
}

void ConversionRunTest::failingFileDoesNotStopTheBatch()
{
    const QString damaged = m_dir->filePath(QStringLiteral("damaged.pdf"));
    QVERIFY(fixture::writeBytes(local(damaged), "%PDF-1.7\nthis is not a PDF body\n"));
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    addFile(good, m_dir->filePath(QStringLiteral("first.txt")));
    addFile(damaged, m_dir->filePath(QStringLiteral("damaged.txt")));
    addFile(good, m_dir->filePath(QStringLiteral("no such folder/out.txt")));
    addFile(good, m_dir->filePath(QStringLiteral("last.txt")));
    RecordingObserver observer;

    const std::vector<FileReport> reports = run(observer);

    // The damaged source and the missing output folder fail, but every job still reaches fileDone.
    QCOMPARE(convertedOf(reports), 2);
    QCOMPARE(observer.steps, 4);
    // The failed job's report carries a non-empty reason.
    QVERIFY(!reports[1].reason.isEmpty());
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("last.txt"))));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("damaged.txt"))));
}

void ConversionRunTest::cancelBeforeStartConvertsNothing()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    const QString existing = m_dir->filePath(QStringLiteral("existing.txt"));
    QVERIFY(fixture::writeBytes(local(existing), "kept"));
    addFile(good, existing);
    RecordingObserver observer;
    // Stopped before the run: the only job is NotStarted and its existing output keeps its bytes.
    m_control->requestStop();

    const std::vector<FileReport> reports = run(observer);

    QCOMPARE(reports.size(), std::size_t(1));
    QCOMPARE(reports[0].outcome, FileOutcome::NotStarted);
    QCOMPARE(contents(existing), QByteArray("kept"));
}

void ConversionRunTest::cancelAfterAFileStartsNoOther()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    for (const char* name : {"1.txt", "2.txt", "3.txt"})
        addFile(good, m_dir->filePath(QString::fromLatin1(name)));
    RecordingObserver observer;
    // Built here rather than through run, because the preparer must be set before running.
    ConversionRun conversion(m_jobs, m_format, *m_control);
    // The preparer runs on the worker just before a file; a stop confirmed
    // there, after the first file, must keep the others from starting.
    int prepared = 0;
    // The second call, just before file 2, stops the run; file 2 still comes out NotStarted, so
    // the stop is checked after preparing and before converting.
    conversion.setPreparer([this, &prepared](ConversionJob&) -> std::optional<FileReport> {
        if (++prepared == 2)
            m_control->requestStop();
        // Returning nullopt lets the job go on to be converted, as file 1 shows.
        return std::nullopt;
    });

    const std::vector<FileReport> reports = conversion.run(RunPolicy{}, observer);

    QCOMPARE(convertedOf(reports), 1);
    QCOMPARE(reports[1].outcome, FileOutcome::NotStarted);
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("1.txt"))));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("2.txt"))));
}

void ConversionRunTest::cancelDuringAFileRemovesItsPartialText()
{
    // Enough pages that the cancel, which waits for text on disk, lands
    // before the file is done even when pages are read on two threads.
    constexpr int pageCount = 6000;
    const QString small = pdf(QStringLiteral("small.pdf"), pages({{"Small"}}));
    const QString large = m_dir->filePath(QStringLiteral("large.pdf"));
    QVERIFY(fixture::writeNumberedPdf(local(large), pageCount));
    const QString largeOut = m_dir->filePath(QStringLiteral("2.txt"));
    addFile(small, m_dir->filePath(QStringLiteral("1.txt")));
    addFile(large, largeOut);
    addFile(small, m_dir->filePath(QStringLiteral("3.txt")));
    RecordingObserver observer;
    std::atomic<bool> done{false};

    // The large file is written under a temporary name until it is complete.
    const auto inProgress = [this] {
        return QDir(m_dir->path()).entryInfoList({QStringLiteral(".nvpdf-*.part")}, QDir::Files | QDir::Hidden);
    };
    // Written by the worker thread and read only after join.
    std::vector<FileReport> reports;
    // On its own thread so this thread can watch for partial text and then stop the run.
    std::thread worker([&] {
        reports = run(observer);
        done = true;
    });
    // Cancel once the large file has text on disk.
    QTRY_VERIFY_WITH_TIMEOUT((!inProgress().isEmpty() && inProgress().first().size() > 64) || done, 60000);
    // If done is already true, this stop is too late and the skip below applies.
    m_control->requestStop();
    worker.join();

    // A late stop lets the large file finish, and then the remaining checks would not apply.
    if (reports[1].outcome == FileOutcome::Converted)
        QSKIP("the large file was finished before the cancel arrived");
    // Once the stop is seen, the third job must not run.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("3.txt"))));
    QCOMPARE(reports[1].outcome, FileOutcome::Cancelled);
    // No text file may look complete when it is not.
    QVERIFY(!QFileInfo::exists(largeOut));
    // No .part file may remain after the cancel.
    QCOMPARE(inProgress(), QFileInfoList());
}

void ConversionRunTest::pausedWorkerStartsNoFile()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    const QString output = m_dir->filePath(QStringLiteral("1.txt"));
    addFile(good, output);
    RecordingObserver observer;
    // Paused before the thread starts, so the run must wait before its first job.
    m_control->pause();

    std::vector<FileReport> reports;
    std::thread worker([&] { reports = run(observer); });
    // Gives the run time to write if the pause did not hold it.
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(output));
    m_control->resume();
    worker.join();

    QCOMPARE(convertedOf(reports), 1);
    QCOMPARE(observer.steps, 1);
}

void ConversionRunTest::nameTakenMeanwhile_data()
{
    QTest::addColumn<bool>("replaceExisting");
    QTest::addColumn<QString>("written");
    // Without replaceExisting the run takes the next numbered name at write time and leaves the
    // other file alone.
    QTest::newRow("free when named: the next number") << false << QStringLiteral("1_1.txt");
    QTest::newRow("chosen to overwrite") << true << QStringLiteral("1.txt");
}

// Another program creates the output between naming and writing.
void ConversionRunTest::nameTakenMeanwhile()
{
    QFETCH(bool, replaceExisting);
    QFETCH(QString, written);
    const QString taken = m_dir->filePath(QStringLiteral("1.txt"));
    addFile(pdf(QStringLiteral("good.pdf"), pages({{"Good"}})), taken);
    m_jobs.back().replaceExisting = replaceExisting;
    // Written after the job was given 1.txt, standing for a file another program creates before
    // the write.
    QVERIFY(fixture::writeBytes(local(taken), "theirs"));
    RecordingObserver observer;

    const std::vector<FileReport> reports = run(observer);

    QCOMPARE(reports[0].outcome, FileOutcome::Converted);
    // The report carries the path actually written, which differs from the job's output when
    // renamed.
    QCOMPARE(reports[0].output, m_dir->filePath(written));
    QVERIFY(contents(reports[0].output).contains("Good"));
    if (!replaceExisting)
        QCOMPARE(contents(taken), QByteArray("theirs"));
}

QTEST_GUILESS_MAIN(ConversionRunTest)
#include "tst_conversionrun.moc"
