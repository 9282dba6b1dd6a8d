/*
 * Tests runConversion, the batch worker, with a JobRecord filled by addFile and a FakeWorkerHost
 * standing in for the dialog and window. The sources are PDFs the fixture writes into a per-test
 * temporary folder. Results are read from convertedCount, the host's step and completion counters
 * and the files on disk. Output bytes are compared with what getText writes for the same inputs.
 * Cancelling sets both a process-wide flag and the host's own flag. Pausing uses a process-wide
 * gate. Cancel and pause tests run the worker on a std::thread while the test thread acts.
 */
#include "CancelFlag.h"
#include "PauseGate.h"
#include "ConversionWorker.h"
#include "OpenOptions.h"
#include "PdfFixture.h"
#include "nvpdf.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Stands in for the progress dialog and the window; everything it records
// is read by the test after the worker has finished (or through atomics).
struct FakeWorkerHost : IConvertWorkerHost
{
    explicit FakeWorkerHost(const JobRecord& job)
        : param(job)
    {
    }

    // Held by reference, so the JobRecord must outlive the host; it is read when completion is
    // sent.
    const JobRecord& param;
    std::atomic<int> steps{0};
    std::atomic<int> completions{0};
    std::atomic<bool> cancel{false};
    // Stays -1 until sendConvertComplete copies convertedCount.
    std::atomic<int> convertNumAtCompletion{-1};
    std::function<void(int step)> onStep; // runs on the worker thread

    void waitWhilePaused() override { conversionPauseGate().waitWhilePaused(); }
    bool isCancel() const override { return cancel; }
    // Hands the worker the address of the process-wide cancel flag that setConvertCancelFlag
    // writes.
    const std::int32_t* cancelFlag() const override { return convertCancelFlagAddress(); }
    void postProgressStep() override
    {
        // The count is incremented before the callback, so the first step calls onStep(1).
        const int step = ++steps;
        if (onStep)
            onStep(step);
    }
    void sendConvertComplete() override
    {
        convertNumAtCompletion = param.convertedCount;
        ++completions;
    }
    // Sets both the process-wide flag, which the worker reads through cancelFlag, and the host's
    // isCancel answer.
    void confirmCancel()
    {
        setConvertCancelFlag(1);
        cancel = true;
    }
};

fixture::PdfSpec pages(std::vector<std::vector<std::string>> content)
{
    fixture::PdfSpec drawing;
    drawing.pages = std::move(content);
    return drawing;
}

// Converts the path to local 8-bit encoding for the fixture functions, which take std::string.
std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Gives an empty array if the file cannot be opened, so a missing file compares equal to an empty
// one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class WorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void batchWritesWhatGetTextWrites_data();
    void batchWritesWhatGetTextWrites();
    void failingFileDoesNotStopTheBatch();
    void cancelBeforeStartConvertsNothing();
    void cancelAfterAFileStartsNoOther();
    void cancelDuringAFileKeepsItsPagesSoFar();
    void pausedWorkerStartsNoFile();

private:
    QString pdf(const QString& name, const fixture::PdfSpec& drawing);
    void addFile(const QString& source, const QString& output, const QByteArray& openOptions = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    JobRecord m_job;
};

void WorkerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_job = JobRecord{};
    // The cancel flag is process-wide and outlives each test; a cancel left from the previous test
    // would stop this batch.
    setConvertCancelFlag(0);
}

QString WorkerTest::pdf(const QString& name, const fixture::PdfSpec& drawing)
{
    const QString path = m_dir->filePath(name);
    if (!fixture::writePdf(local(path), drawing))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void WorkerTest::addFile(const QString& source, const QString& output, const QByteArray& openOptions)
{
    m_job.sources << source.toUtf8();
    m_job.outputs << output;
    m_job.openOptions << openOptions;
    // Pages 1 to 9999 cover every page of every fixture file.
    m_job.pageRanges.push_back({PageRange{1, 9999}});
    ++m_job.totalCount;
}

void WorkerTest::batchWritesWhatGetTextWrites_data()
{
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<bool>("markers");
    QTest::newRow("utf-8") << false << false;
    QTest::newRow("utf-8 with markers") << false << true;
    QTest::newRow("utf-16") << true << false;
    QTest::newRow("utf-16 with markers") << true << true;
}

void WorkerTest::batchWritesWhatGetTextWrites()
{
    QFETCH(bool, unicode);
    QFETCH(bool, markers);
    fixture::PdfSpec protectedSpec = pages({{"Locked text"}});
    protectedSpec.encryption = fixture::Encryption::Aes256;
    // The password holds a brace and a backslash, so they must survive passwordOpenOption and the
    // worker on the way to the decryptor.
    protectedSpec.userPassword = "s}e\\cret";
    const QString plain = pdf(QStringLiteral("plain.pdf"), pages({{"First page"}, {"Second page", "More text"}}));
    const QString locked = pdf(QStringLiteral("locked.pdf"), protectedSpec);
    const QString unicodeName = pdf(QStringLiteral("Grüße.pdf"), pages({{"Gruss"}}));
    addFile(plain, m_dir->filePath(QStringLiteral("plain.txt")));
    addFile(locked, m_dir->filePath(QStringLiteral("locked.txt")), passwordOpenOption(QStringLiteral("s}e\\cret")));
    addFile(unicodeName, m_dir->filePath(QStringLiteral("Grüße.txt")));
    m_job.utf16 = unicode;
    m_job.pageMarkers = markers;
    FakeWorkerHost host(m_job);

    QCOMPARE(runConversion(m_job, host), 0);

    QCOMPARE(m_job.convertedCount, 3);
    // One progress step is posted per file.
    QCOMPARE(host.steps.load(), 3);
    QCOMPARE(host.completions.load(), 1);
    // convertedCount is already final when completion is sent.
    QCOMPARE(host.convertNumAtCompletion.load(), 3);
    for (qsizetype i = 0; i < m_job.outputs.size(); ++i) {
        const QString reference = m_dir->filePath(QStringLiteral("reference.txt"));
        PageRange all{1, 9999};
        const QByteArray options = m_job.openOptions[i];
        const std::int32_t noCancel = 0;
        // Builds the reference with the same options, or null when a file has none, a cancel flag
        // of zero, and the markers and encoding choices passed as 0 or 1. reference.txt is
        // overwritten on each pass.
        QCOMPARE(getText(m_job.sources[i].constData(), QFile::encodeName(reference).constData(), &all, 1,
                         options.isEmpty() ? nullptr : options.constData(), &noCancel, 0, nullptr, markers ? 1 : 0,
                         unicode ? 1 : 0),
                 0);
        QCOMPARE(contents(m_job.outputs[i]), contents(reference));
    }
}

void WorkerTest::failingFileDoesNotStopTheBatch()
{
    const QString damaged = m_dir->filePath(QStringLiteral("damaged.pdf"));
    // A valid PDF header with a broken body, so opening it fails.
    QVERIFY(fixture::writeBytes(local(damaged), "%PDF-1.7\nthis is not a PDF body\n"));
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    addFile(good, m_dir->filePath(QStringLiteral("first.txt")));
    addFile(damaged, m_dir->filePath(QStringLiteral("damaged.txt")));
    // The output folder does not exist, so writing this file fails.
    addFile(good, m_dir->filePath(QStringLiteral("no such folder/out.txt")));
    addFile(good, m_dir->filePath(QStringLiteral("last.txt")));
    FakeWorkerHost host(m_job);

    runConversion(m_job, host);

    // Only the first and last files convert; both failures are passed over.
    QCOMPARE(m_job.convertedCount, 2);
    // Failed files still post a step, so the count is four.
    QCOMPARE(host.steps.load(), 4);
    QCOMPARE(host.completions.load(), 1);
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("last.txt"))));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("damaged.txt"))));
}

void WorkerTest::cancelBeforeStartConvertsNothing()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    const QString existing = m_dir->filePath(QStringLiteral("existing.txt"));
    QVERIFY(fixture::writeBytes(local(existing), "kept"));
    addFile(good, existing);
    FakeWorkerHost host(m_job);
    // Cancelled before the run starts: no step is posted, completion is still sent once, and the
    // existing output keeps its bytes.
    host.confirmCancel();

    runConversion(m_job, host);

    QCOMPARE(m_job.convertedCount, 0);
    QCOMPARE(host.steps.load(), 0);
    QCOMPARE(host.completions.load(), 1);
    QCOMPARE(contents(existing), QByteArray("kept"));
}

void WorkerTest::cancelAfterAFileStartsNoOther()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    for (const char* name : {"1.txt", "2.txt", "3.txt"})
        addFile(good, m_dir->filePath(QString::fromLatin1(name)));
    FakeWorkerHost host(m_job);
    // Runs on the worker thread and cancels as soon as the first file's step is posted.
    host.onStep = [&host](int step) {
        if (step == 1)
            host.confirmCancel();
    };

    runConversion(m_job, host);

    // The first file still counts as converted, and no further step is posted.
    QCOMPARE(m_job.convertedCount, 1);
    QCOMPARE(host.convertNumAtCompletion.load(), 1);
    QCOMPARE(host.steps.load(), 1);
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("1.txt"))));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("2.txt"))));
}

void WorkerTest::cancelDuringAFileKeepsItsPagesSoFar()
{
    constexpr int pageCount = 1500;
    const QString small = pdf(QStringLiteral("small.pdf"), pages({{"Small"}}));
    const QString large = m_dir->filePath(QStringLiteral("large.pdf"));
    QVERIFY(fixture::writeNumberedPdf(local(large), pageCount));
    const QString largeOut = m_dir->filePath(QStringLiteral("2.txt"));
    addFile(small, m_dir->filePath(QStringLiteral("1.txt")));
    addFile(large, largeOut);
    addFile(small, m_dir->filePath(QStringLiteral("3.txt")));
    FakeWorkerHost host(m_job);

    // The worker runs on its own thread so that this thread can cancel it in the middle of the
    // large file.
    std::thread worker([this, &host] { runConversion(m_job, host); });
    // Cancel once the large file has text on disk.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(largeOut).size() > 64 || host.completions > 0, 60000);
    host.confirmCancel();
    worker.join();

    // The small first file counts; the cancelled large file does not, and the third is never
    // started.
    QCOMPARE(host.completions.load(), 1);
    QCOMPARE(m_job.convertedCount, 1);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("3.txt"))));
    const QByteArray text = contents(largeOut);
    QVERIFY(text.contains("Page 1"));
    // If the last page's text is already there, the cancel came too late to test; the checks above
    // still had to hold.
    if (text.contains(QByteArray("Page ") + QByteArray::number(pageCount)))
        QSKIP("the large file was finished before the cancel arrived");
}

void WorkerTest::pausedWorkerStartsNoFile()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    const QString output = m_dir->filePath(QStringLiteral("1.txt"));
    addFile(good, output);
    FakeWorkerHost host(m_job);
    // The gate is process-wide and is closed before the worker starts, so the first file waits.
    conversionPauseGate().pause();

    std::thread worker([this, &host] { runConversion(m_job, host); });
    // After 200 ms no output exists and no step has been posted.
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(output));
    QCOMPARE(host.steps.load(), 0);
    // Resuming alone lets the worker finish the file and send completion.
    conversionPauseGate().resume();
    worker.join();

    QCOMPARE(m_job.convertedCount, 1);
    QCOMPARE(host.completions.load(), 1);
}

QTEST_GUILESS_MAIN(WorkerTest)
#include "tst_worker.moc"
