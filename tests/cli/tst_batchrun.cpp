/*
 * Runs convertBatch end to end on PDFs written into a temporary folder. It covers a prompted
 * password shared by several files, a wrong password, no prompting, a stop requested before the
 * start, skipped jobs and the order in which files start. RecordingDisplay logs each fileDone
 * call, ScriptedQuestion answers the password prompt, and BatchFolder writes fixtures and builds
 * rename-mode jobs. Reports are checked in job order, while the display shows the order in which
 * files finished.
 */
#include "BatchConversion.h"
#include "PdfFixture.h"

#include <QtTest>

namespace {

class RecordingDisplay : public ProgressDisplay {
public:
    void fileDone(int filesDone, int, const FileReport &report) override
    {
        // filesDone is the running count, so calls in order give 1, 2, 3 and so on.
        doneCounts.append(filesDone);
        doneSources.append(report.source);
    }
    void update(const ProgressSnapshot &) override {}
    void clear() override {}

    QList<int> doneCounts;
    QStringList doneSources;
};

// Answers the password question from a script and counts how often it came.
struct ScriptedQuestion {
    std::optional<QString> answer;
    int asked = 0;
    PasswordQuestion question()
    {
        // The lambda captures this, so the ScriptedQuestion must outlive the convertBatch call.
        // Each test keeps it on the stack for the whole run.
        return [this] {
            ++asked;
            return answer;
        };
    }
};

class BatchFolder {
public:
    QString plain(const QString &name)
    {
        fixture::PdfSpec pdf;
        pdf.pages = {{"Plain text of " + name.toStdString()}};
        return write(name, pdf);
    }
    QString encrypted(const QString &name, const std::string &password)
    {
        fixture::PdfSpec pdf;
        pdf.pages = {{"Hidden text of " + name.toStdString()}};
        pdf.encryption = fixture::Encryption::Aes256;
        pdf.userPassword = password;
        return write(name, pdf);
    }
    QString numbered(const QString &name, int pageCount)
    {
        fixture::PdfSpec pdf;
        for (int page = 1; page <= pageCount; ++page)
            pdf.pages.push_back({"Page " + std::to_string(page)});
        return write(name, pdf);
    }
    std::vector<ConversionJob> jobsFor(const QStringList &sources) const
    {
        // With no output folder, each .txt lands beside its PDF, as textFiles checks.
        return buildJobs(sources, {}, CollisionMode::Rename, [](const QString &name) { return QFile::exists(name); });
    }
    // Sorted by name, so comparisons do not depend on the order in which files finished.
    QStringList textFiles() const { return QDir(m_dir.path()).entryList({"*.txt"}, QDir::Files, QDir::Name); }

private:
    QString write(const QString &name, const fixture::PdfSpec &pdf)
    {
        const QString path = m_dir.filePath(name);
        // Every later check would be meaningless without the fixture, so the run stops at once.
        if (!fixture::writePdf(QFile::encodeName(path).toStdString(), pdf))
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }
    // Removes the folder and everything written into it when the BatchFolder goes out of scope.
    QTemporaryDir m_dir;
};

QList<FileOutcome> outcomesOf(const std::vector<FileReport> &reports)
{
    QList<FileOutcome> outcomes;
    for (const FileReport &report : reports)
        outcomes.append(report.outcome);
    return outcomes;
}

} // namespace

class BatchRunTest : public QObject {
    Q_OBJECT
private slots:
    void promptedPasswordIsAskedOnceAndShared();
    void wrongPasswordSkipsOnlyTheEncrypted();
    void noPromptWithoutATerminal();
    void setCancelFlagStartsNoFile();
    void skippedJobsAreReportedNotConverted();
    void biggerFilesStartFirst();
};

void BatchRunTest::promptedPasswordIsAskedOnceAndShared()
{
    BatchFolder folder;
    const QStringList sources{folder.encrypted("a.pdf", "pw"), folder.plain("b.pdf"), folder.encrypted("c.pdf", "pw"),
                              folder.plain("d.pdf")};
    const std::vector<ConversionJob> jobs = folder.jobsFor(sources);
    // No password is preset, and true allows the broker to ask through the question.
    PasswordBroker passwords(std::nullopt, true);
    ScriptedQuestion question{QStringLiteral("pw")};
    RecordingDisplay display;
    RunControl control;

    const std::vector<FileReport> reports =
        convertBatch(jobs, {}, passwords, control, 3, display, question.question());

    // Two files are encrypted, yet the question came once: the answer to a.pdf was kept and reused
    // for c.pdf.
    QCOMPARE(question.asked, 1);
    QCOMPARE(outcomesOf(reports), QList<FileOutcome>(4, FileOutcome::Converted));
    for (size_t i = 0; i < jobs.size(); ++i)
        QCOMPARE(reports[i].source, jobs[i].source); // job order, whatever order they finished in
    QCOMPARE(display.doneCounts, QList<int>({1, 2, 3, 4}));
    QCOMPARE(folder.textFiles(), QStringList({"a.txt", "b.txt", "c.txt", "d.txt"}));
    // jobs[2] is c.pdf, the second encrypted file, so its text proves the shared password opened
    // it.
    QVERIFY(fixture::readBytes(QFile::encodeName(jobs[2].output).toStdString()).find("Hidden text of c.pdf") !=
            std::string::npos);
}

void BatchRunTest::wrongPasswordSkipsOnlyTheEncrypted()
{
    BatchFolder folder;
    const QStringList sources{folder.encrypted("a.pdf", "pw"), folder.plain("b.pdf"), folder.encrypted("c.pdf", "pw")};
    PasswordBroker passwords(std::nullopt, true);
    ScriptedQuestion question{QStringLiteral("wrong")};
    RecordingDisplay display;
    RunControl control;

    const std::vector<FileReport> reports =
        convertBatch(folder.jobsFor(sources), {}, passwords, control, 2, display, question.question());

    // A wrong answer is not asked for again, so c.pdf fails without a second prompt while the
    // plain b.pdf still converts.
    QCOMPARE(question.asked, 1);
    QCOMPARE(outcomesOf(reports), QList<FileOutcome>({FileOutcome::PasswordMissing, FileOutcome::Converted,
                                                      FileOutcome::PasswordMissing}));
    QCOMPARE(folder.textFiles(), QStringList({"b.txt"}));
}

void BatchRunTest::noPromptWithoutATerminal()
{
    BatchFolder folder;
    const QStringList sources{folder.encrypted("a.pdf", "pw"), folder.plain("b.pdf")};
    PasswordBroker passwords(std::nullopt, false);
    ScriptedQuestion question{QStringLiteral("pw")};
    RecordingDisplay display;
    RunControl control;

    const std::vector<FileReport> reports =
        convertBatch(folder.jobsFor(sources), {}, passwords, control, 2, display, question.question());

    // With false, the broker never calls the question, and the encrypted file reports a missing
    // password.
    QCOMPARE(question.asked, 0);
    QCOMPARE(outcomesOf(reports), QList<FileOutcome>({FileOutcome::PasswordMissing, FileOutcome::Converted}));
}

void BatchRunTest::setCancelFlagStartsNoFile()
{
    BatchFolder folder;
    const QStringList sources{folder.plain("a.pdf"), folder.plain("b.pdf"), folder.plain("c.pdf")};
    PasswordBroker passwords(std::nullopt, false);
    ScriptedQuestion question;
    RecordingDisplay display;
    RunControl control;
    // The stop is requested before the run begins.
    control.requestStop();

    const std::vector<FileReport> reports =
        convertBatch(folder.jobsFor(sources), {}, passwords, control, 2, display, question.question());

    // Every job still gets a NotStarted report and a fileDone call, and no file is written.
    QCOMPARE(outcomesOf(reports), QList<FileOutcome>(3, FileOutcome::NotStarted));
    QCOMPARE(display.doneCounts, QList<int>({1, 2, 3}));
    QVERIFY(folder.textFiles().isEmpty());
}

void BatchRunTest::skippedJobsAreReportedNotConverted()
{
    BatchFolder folder;
    const QStringList sources{folder.plain("a.pdf"), folder.plain("b.pdf")};
    // a.txt is the name a.pdf's job would write. Created beforehand, it makes Skip mode mark that
    // job skipped.
    const QString taken = QFileInfo(sources.first()).path() + QStringLiteral("/a.txt");
    QVERIFY(fixture::writeBytes(QFile::encodeName(taken).toStdString(), "old"));
    const std::vector<ConversionJob> jobs = buildJobs(sources, {}, CollisionMode::Skip, [](const QString &name) {
        return QFile::exists(name);
    });
    PasswordBroker passwords(std::nullopt, false);
    ScriptedQuestion question;
    RecordingDisplay display;
    RunControl control;

    const std::vector<FileReport> reports = convertBatch(jobs, {}, passwords, control, 1, display, question.question());

    QCOMPARE(outcomesOf(reports), QList<FileOutcome>({FileOutcome::SkippedExisting, FileOutcome::Converted}));
    // The skipped file still reaches the display, first and in job order.
    QCOMPARE(display.doneSources, sources);
    QCOMPARE(fixture::readBytes(QFile::encodeName(taken).toStdString()), std::string("old"));
    QCOMPARE(folder.textFiles(), QStringList({"a.txt", "b.txt"}));
}

void BatchRunTest::biggerFilesStartFirst()
{
    BatchFolder folder;
    const QStringList sources{folder.numbered("a.pdf", 1), folder.numbered("b.pdf", 40), folder.numbered("c.pdf", 1),
                              folder.numbered("d.pdf", 8)};
    const std::vector<ConversionJob> jobs = folder.jobsFor(sources);
    PasswordBroker passwords(std::nullopt, false);
    ScriptedQuestion question;
    RecordingDisplay display;
    RunControl control;

    const std::vector<FileReport> reports = convertBatch(jobs, {}, passwords, control, 1, display, question.question());

    // The files have 1, 40, 1 and 8 pages, so the expected order is b (40), d (8), then the two
    // one-page files in job order, a before c.
    QCOMPARE(display.doneSources, QStringList({sources[1], sources[3], sources[0], sources[2]}));
    for (size_t i = 0; i < jobs.size(); ++i)
        QCOMPARE(reports[i].source, jobs[i].source);
    QCOMPARE(outcomesOf(reports), QList<FileOutcome>(4, FileOutcome::Converted));
}

QTEST_GUILESS_MAIN(BatchRunTest)
#include "tst_batchrun.moc"
