/*
 * Runs the batch worker ConvertThreadProc on jobs built in a temporary folder and checks its
 * output files and reports. FakeWorkerHost stands in for the window: it counts progress steps and
 * completions, and it can cancel through both the host's IsCancel and the global cancel flag whose
 * address it hands out. Pausing goes through the global ConvertThreadHandle gate. Two tests run
 * the worker on its own thread while this thread watches, which is why the counters are atomic. In
 * these runs each attempted file gives one step, and completion is sent once per run, cancelled or
 * not.
 */
#include "ConvertCancelFlag.h"
#include "ConvertPauseGate.h"
#include "ConvertThreadProc.h"
#include "OpenOptions.h"
#include "PdfFixture.h"
#include "nvpdf.h"

#include <QDir>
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
    explicit FakeWorkerHost(const TNVThreadParam& job)
        : param(job)
    {
    }

    // A reference to the job, so completion sees the ConvertNum the worker has reached.
    const TNVThreadParam& param;
    std::atomic<int> steps{0};
    std::atomic<int> completions{0};
    std::atomic<bool> cancel{false};
    // Stays -1 until completion is sent, telling a missing completion apart from a count of zero.
    std::atomic<int> convertNumAtCompletion{-1};
    // Runs right after each file's step, so a test can cancel between files.
    std::function<void(int step)> onStep; // runs on the worker thread

    // Delegates to the global gate, so Pause and Resume from the test thread hold and release the
    // worker.
    void WaitWhilePaused() override { ConvertThreadHandle().WaitWhilePaused(); }
    bool IsCancel() const override { return cancel; }
    // The same global flag confirmCancel sets, letting the worker notice a cancel while a file is
    // being read.
    const std::int32_t* CancelFlag() const override { return ConvertCancelFlagAddress(); }
    void PostProgressStep() override
    {
        const int step = ++steps;
        if (onStep)
            onStep(step);
    }
    void SendConvertComplete() override
    {
        convertNumAtCompletion = param.ConvertNum;
        ++completions;
    }
    // Sets both signals the worker reads: the shared flag and this host's IsCancel.
    void confirmCancel()
    {
        SetConvertCancelFlag(1);
        cancel = true;
    }
};

fixture::PdfSpec pages(std::vector<std::vector<std::string>> content)
{
    fixture::PdfSpec drawing;
    drawing.pages = std::move(content);
    return drawing;
}

// Gives the local file-name encoding, which the Grüße names need.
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
    void cancelDuringAFileLeavesNoPartOfIt();
    void pausedWorkerStartsNoFile();

private:
    QString pdf(const QString& name, const fixture::PdfSpec& drawing);
    void addFile(const QString& source, const QString& output, const QByteArray& openOptions = {});

    std::unique_ptr<QTemporaryDir> FDir;
    TNVThreadParam FJob;
};

void WorkerTest::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FJob = TNVThreadParam{};
    // The flag is global, and a cancel in an earlier test leaves it at 1.
    SetConvertCancelFlag(0);
}

QString WorkerTest::pdf(const QString& name, const fixture::PdfSpec& drawing)
{
    const QString path = FDir->filePath(name);
    // qFatal ends the process, since QVERIFY cannot return from a function that has a value to
    // return.
    if (!fixture::writePdf(local(path), drawing))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void WorkerTest::addFile(const QString& source, const QString& output, const QByteArray& openOptions)
{
    // The four lists are parallel and indexed by file, with TotalNum kept equal to their length.
    FJob.InFileList << source.toUtf8();
    FJob.OutFileList << output;
    FJob.PswList << openOptions;
    // The reference text below uses the same range, so comparisons hold whatever getText does past
    // the last page.
    FJob.List.push_back({PageRange{1, 9999}});
    ++FJob.TotalNum;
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
    // A brace and a backslash in the password must reach the library intact through
    // PasswordOpenOption.
    protectedSpec.userPassword = "s}e\\cret";
    const QString plain = pdf(QStringLiteral("plain.pdf"), pages({{"First page"}, {"Second page", "More text"}}));
    const QString locked = pdf(QStringLiteral("locked.pdf"), protectedSpec);
    const QString unicodeName = pdf(QStringLiteral("Grüße.pdf"), pages({{"Gruss"}}));
    addFile(plain, FDir->filePath(QStringLiteral("plain.txt")));
    addFile(locked, FDir->filePath(QStringLiteral("locked.txt")), PasswordOpenOption(QStringLiteral("s}e\\cret")));
    addFile(unicodeName, FDir->filePath(QStringLiteral("Grüße.txt")));
    FJob.IsUnicode = unicode;
    FJob.IsWritePageInfo = markers;
    FakeWorkerHost host(FJob);

    // The worker runs on this thread here, so all counters are final when it returns 0.
    QCOMPARE(ConvertThreadProc(FJob, host), 0);

    QCOMPARE(FJob.ConvertNum, 3);
    QCOMPARE(host.steps.load(), 3);
    QCOMPARE(host.completions.load(), 1);
    QCOMPARE(host.convertNumAtCompletion.load(), 3);
    // Each output must equal, byte for byte, what getText writes directly with the same options,
    // range, markers and encoding; the reference file is rewritten on each pass.
    for (qsizetype i = 0; i < FJob.OutFileList.size(); ++i) {
        const QString reference = FDir->filePath(QStringLiteral("reference.txt"));
        PageRange all{1, 9999};
        const QByteArray options = FJob.PswList[i];
        const std::int32_t noCancel = 0;
        QCOMPARE(getText(FJob.InFileList[i].constData(), QFile::encodeName(reference).constData(), &all, 1,
                         options.isEmpty() ? nullptr : options.constData(), &noCancel, 0, nullptr, markers ? 1 : 0,
                         unicode ? 1 : 0),
                 0);
        QCOMPARE(contents(FJob.OutFileList[i]), contents(reference));
    }
}

void WorkerTest::failingFileDoesNotStopTheBatch()
{
    const QString damaged = FDir->filePath(QStringLiteral("damaged.pdf"));
    QVERIFY(fixture::writeBytes(local(damaged), "%PDF-1.7\nthis is not a PDF body\n"));
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    addFile(good, FDir->filePath(QStringLiteral("first.txt")));
    addFile(damaged, FDir->filePath(QStringLiteral("damaged.txt")));
    // The source is fine, but the output folder does not exist.
    addFile(good, FDir->filePath(QStringLiteral("no such folder/out.txt")));
    addFile(good, FDir->filePath(QStringLiteral("last.txt")));
    FakeWorkerHost host(FJob);

    ConvertThreadProc(FJob, host);

    // Only the first and last files convert, yet all four give a step, and a failed file leaves no
    // output.
    QCOMPARE(FJob.ConvertNum, 2);
    QCOMPARE(host.steps.load(), 4);
    QCOMPARE(host.completions.load(), 1);
    QVERIFY(QFileInfo::exists(FDir->filePath(QStringLiteral("last.txt"))));
    QVERIFY(!QFileInfo::exists(FDir->filePath(QStringLiteral("damaged.txt"))));
}

void WorkerTest::cancelBeforeStartConvertsNothing()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    const QString existing = FDir->filePath(QStringLiteral("existing.txt"));
    QVERIFY(fixture::writeBytes(local(existing), "kept"));
    addFile(good, existing);
    FakeWorkerHost host(FJob);
    // Cancelled before the run: nothing may start, yet completion is still sent once.
    host.confirmCancel();

    ConvertThreadProc(FJob, host);

    QCOMPARE(FJob.ConvertNum, 0);
    QCOMPARE(host.steps.load(), 0);
    QCOMPARE(host.completions.load(), 1);
    // The existing output must be left exactly as it was.
    QCOMPARE(contents(existing), QByteArray("kept"));
}

void WorkerTest::cancelAfterAFileStartsNoOther()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    for (const char* name : {"1.txt", "2.txt", "3.txt"})
        addFile(good, FDir->filePath(QString::fromLatin1(name)));
    FakeWorkerHost host(FJob);
    // Cancels on the worker thread right after the first file, before the second begins.
    host.onStep = [&host](int step) {
        if (step == 1)
            host.confirmCancel();
    };

    ConvertThreadProc(FJob, host);

    QCOMPARE(FJob.ConvertNum, 1);
    QCOMPARE(host.convertNumAtCompletion.load(), 1);
    QCOMPARE(host.steps.load(), 1);
    QVERIFY(QFileInfo::exists(FDir->filePath(QStringLiteral("1.txt"))));
    QVERIFY(!QFileInfo::exists(FDir->filePath(QStringLiteral("2.txt"))));
}

void WorkerTest::cancelDuringAFileLeavesNoPartOfIt()
{
    // Enough pages that conversion is still under way when text first shows on disk.
    constexpr int pageCount = 1500;
    const QString small = pdf(QStringLiteral("small.pdf"), pages({{"Small"}}));
    const QString large = FDir->filePath(QStringLiteral("large.pdf"));
    QVERIFY(fixture::writeNumberedPdf(local(large), pageCount));
    const QString largeOut = FDir->filePath(QStringLiteral("2.txt"));
    addFile(small, FDir->filePath(QStringLiteral("1.txt")));
    addFile(large, largeOut);
    addFile(small, FDir->filePath(QStringLiteral("3.txt")));
    FakeWorkerHost host(FJob);

    // The large file is written under a temporary name until it is complete.
    const auto inProgress = [this] {
        return QDir(FDir->path()).entryInfoList({QStringLiteral(".nvpdf-*.part")}, QDir::Files | QDir::Hidden);
    };
    // On its own thread so this thread can watch the temporary file and cancel midway.
    std::thread worker([this, &host] { ConvertThreadProc(FJob, host); });
    // Cancel once the large file has text on disk.
    QTRY_VERIFY_WITH_TIMEOUT((!inProgress().isEmpty() && inProgress().first().size() > 64) || host.completions > 0,
                             60000);
    // If completion came first, this cancel is too late and the skip below applies.
    host.confirmCancel();
    worker.join();

    QCOMPARE(host.completions.load(), 1);
    QVERIFY(!QFileInfo::exists(FDir->filePath(QStringLiteral("3.txt"))));
    // Cancelling must leave no .part file behind.
    QCOMPARE(inProgress(), QFileInfoList());
    if (QFileInfo::exists(largeOut))
        QSKIP("the large file was finished before the cancel arrived");
    // Only the first small file counts; the cancelled large one does not, and the third never
    // starts.
    QCOMPARE(FJob.ConvertNum, 1);
}

void WorkerTest::pausedWorkerStartsNoFile()
{
    const QString good = pdf(QStringLiteral("good.pdf"), pages({{"Good"}}));
    const QString output = FDir->filePath(QStringLiteral("1.txt"));
    addFile(good, output);
    FakeWorkerHost host(FJob);
    // Paused before the worker starts, so it must wait before its first file.
    ConvertThreadHandle().Pause();

    std::thread worker([this, &host] { ConvertThreadProc(FJob, host); });
    // The wait gives the worker time to write if the gate did not hold it.
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(output));
    QCOMPARE(host.steps.load(), 0);
    ConvertThreadHandle().Resume();
    worker.join();

    QCOMPARE(FJob.ConvertNum, 1);
    QCOMPARE(host.completions.load(), 1);
}

QTEST_GUILESS_MAIN(WorkerTest)
#include "tst_worker.moc"
