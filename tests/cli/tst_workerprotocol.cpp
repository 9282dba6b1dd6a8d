// The messages between nvpdf2txt and the child that converts one file.
#include "ChildEnd.h"
#include "WorkerProtocol.h"

#include <QtTest>

#include <csignal>

#include <sys/wait.h>

namespace {

// Feeds the bytes one at a time, as a slow pipe might deliver them; the
// messages that came out whole.
QList<QVariantMap> readByteByByte(const QByteArray &bytes)
{
    // The reader keeps partial input between calls to append.
    FrameReader reader;
    QList<QVariantMap> messages;
    for (const char byte : bytes) {
        reader.append(QByteArray(1, byte));
        // next yields nothing until a whole frame has arrived; the loop takes every complete frame
        // before the next byte is fed.
        while (std::optional<QVariantMap> message = reader.next())
            messages.append(*message);
    }
    return messages;
}

} // namespace

// Checks that reports, jobs, settings and password answers survive framing and reading back, and
// how a child's wait status is put into words.
class WorkerProtocolTest : public QObject {
    Q_OBJECT
private slots:
    void everyReportFieldCrosses();
    void jobCrossesWithItsSettings_data();
    void jobCrossesWithItsSettings();
    void childEndsAreExplained_data();
    void childEndsAreExplained();
};

void WorkerProtocolTest::everyReportFieldCrosses()
{
    // The source holds a lone surrogate, not valid UTF-16 on its own, yet it must still cross
    // unchanged; the remaining fields are set one by one after the first four.
    FileReport sent{QStringLiteral("in/caf") + QChar(0xDCE9) + QStringLiteral(".pdf"), QStringLiteral("out/x_1.txt"),
                    FileOutcome::Converted, 12};
    sent.seconds = 3.25;
    sent.failedPages = 2;
    sent.reason = QStringLiteral("took longer than the limit of 1 s");
    sent.recognisedPages = 2;
    sent.textlessPages = 1;
    sent.recognisedPageNumbers = {3, 7};

    // Three frames in one stream must come out as three messages, in the order sent.
    const QList<QVariantMap> messages =
        readByteByByte(frame(pagesMessage(12)) + frame(reportMessage(sent)) + frame(passwordAnswer(std::nullopt)));

    QCOMPARE(messages.size(), 3);
    QCOMPARE(kindOf(messages[0]), kPagesMessage);
    // pagesMessage carries a page count, read back with pagesFrom.
    QCOMPARE(pagesFrom(messages[0]), 12);
    QCOMPARE(kindOf(messages[1]), kReportMessage);
    const FileReport received = reportFrom(messages[1]);
    QCOMPARE(received.source, sent.source);
    QCOMPARE(received.output, sent.output);
    QCOMPARE(received.outcome, sent.outcome);
    QCOMPARE(received.pages, sent.pages);
    QCOMPARE(received.seconds, sent.seconds);
    QCOMPARE(received.failedPages, sent.failedPages);
    QCOMPARE(received.reason, sent.reason);
    QCOMPARE(received.recognisedPages, sent.recognisedPages);
    QCOMPARE(received.textlessPages, sent.textlessPages);
    QCOMPARE(received.recognisedPageNumbers, sent.recognisedPageNumbers);
    // An absent password must come back absent rather than as an empty value.
    QCOMPARE(passwordFrom(messages[2]), std::nullopt);
}

void WorkerProtocolTest::jobCrossesWithItsSettings_data()
{
    QTest::addColumn<std::optional<QString>>("pageList");
    QTest::addColumn<std::optional<QString>>("password");
    QTest::newRow("all pages, no password") << std::optional<QString>() << std::optional<QString>();
    // The braces and backslash in the password and the spaces in the page list must cross as they
    // are.
    QTest::newRow("page list, password") << std::optional<QString>(QStringLiteral("1-3, 9"))
                                         << std::optional<QString>(QStringLiteral("p{w}\\"));
}

void WorkerProtocolTest::jobCrossesWithItsSettings()
{
    QFETCH(std::optional<QString>, pageList);
    QFETCH(std::optional<QString>, password);
    // Only the source, the output and the replace flag of the job are read back below.
    ConversionJob job{QStringLiteral("in/a.pdf"), QStringLiteral("out/a.txt"), {}, {}, 0, false, true};
    ConversionSettings settings;
    settings.pageList = pageList;
    settings.utf16 = true;
    settings.pageMarkers = false;
    settings.limitOptions = "maxmemory=512M pagetimeout=0.5";
    // The mode and the language list cross together as one recognition setting.
    settings.recognition = {RecognitionMode::Always, QStringLiteral("eng+chi_sim")};

    // The password answer follows the job in the same stream, as a second frame.
    const QList<QVariantMap> messages = readByteByByte(frame(jobMessage(job, settings)) + frame(passwordAnswer(password)));

    QCOMPARE(messages.size(), 2);
    QCOMPARE(kindOf(messages[0]), kJobMessage);
    const WorkerJob work = workerJobFrom(messages[0]);
    QCOMPARE(work.job.source, job.source);
    QCOMPARE(work.job.output, job.output);
    QCOMPARE(work.job.replaceExisting, true);
    QCOMPARE(work.settings.pageList, pageList);
    QCOMPARE(work.settings.utf16, true);
    QCOMPARE(work.settings.pageMarkers, false);
    QCOMPARE(work.settings.limitOptions, settings.limitOptions);
    QCOMPARE(work.settings.recognition.mode, RecognitionMode::Always);
    QCOMPARE(work.settings.recognition.languages, settings.recognition.languages);
    QCOMPARE(passwordFrom(messages[1]), password);
}

void WorkerProtocolTest::childEndsAreExplained_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    // W_EXITCODE builds a wait status from an exit code and a signal; a crash names the signal by
    // number and description.
    QTest::newRow("crash") << int(W_EXITCODE(0, SIGSEGV)) << "the converter crashed (signal 11, Segmentation fault)";
    // Only a kill by SIGKILL adds the hint about memory.
    QTest::newRow("killed") << int(W_EXITCODE(0, SIGKILL))
                            << "the converter was killed (signal 9, Killed), perhaps for want of memory";
    // A nonzero exit code is reported as a plain status number.
    QTest::newRow("exit status") << int(W_EXITCODE(3, 0)) << "the converter ended with status 3";
    // Even a clean exit with status 0 gets a reason: the converter ended without a result.
    QTest::newRow("no report") << int(W_EXITCODE(0, 0)) << "the converter ended without a result";
}

void WorkerProtocolTest::childEndsAreExplained()
{
    QFETCH(int, status);
    QTEST(childEndReason(status), "reason");
}

QTEST_APPLESS_MAIN(WorkerProtocolTest)
#include "tst_workerprotocol.moc"
