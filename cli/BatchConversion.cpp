#include "BatchConversion.h"

#include "ConversionRun.h"
#include "Interrupt.h"
#include "IsolatedConversion.h"
#include "PdfPreparer.h"

#include <QFileInfo>

namespace {

// Shows the run on the terminal and answers a worker's password request
// from the calling thread, the one that may read the terminal.
class TerminalObserver : public RunObserver {
public:
    TerminalObserver(ProgressDisplay &display, PasswordBroker &passwords, const PasswordQuestion &askPassword,
                     const FileDoneHandler &onFileDone)
        : m_display(display), m_passwords(passwords), m_askPassword(askPassword), m_onFileDone(onFileDone)
    {
    }

    void fileDone(const FileReport &report, const ProgressSnapshot &progress) override
    {
        m_display.fileDone(progress.filesDone, progress.filesTotal, m_onFileDone ? m_onFileDone(report) : report);
    }

    void tick(const ProgressSnapshot &progress) override
    {
        if (m_passwords.promptWanted()) {
            m_display.clear();
            m_passwords.answer(m_askPassword());
        }
        m_display.update(progress);
    }

private:
    ProgressDisplay &m_display;
    PasswordBroker &m_passwords;
    const PasswordQuestion &m_askPassword;
    const FileDoneHandler &m_onFileDone;
};

} // namespace

std::vector<ConversionJob> buildJobs(const QStringList &sources, const QString &outputFolder, CollisionMode mode,
                                     const std::function<bool(const QString &)> &fileExists)
{
    std::vector<ConversionJob> jobs;
    for (const QString &source : sources)
        jobs.push_back(ConversionJob{source, {}, {}, {}, 0, false});
    const SameNameAnswer answer = sameNameAnswerFor(mode);
    OutputNamer namer(outputFolder, [answer](const QString &) { return answer; }, fileExists);
    // No mode answers Cancel, so the naming always completes.
    return nameOutputs(std::move(jobs), namer).value_or(std::vector<ConversionJob>{});
}

std::vector<FileReport> convertBatch(std::vector<ConversionJob> jobs, const ConversionSettings &settings,
                                     PasswordBroker &passwords, RunControl &control, int workerCount,
                                     ProgressDisplay &display, const PasswordQuestion &askPassword,
                                     const FileDoneHandler &onFileDone)
{
    ConversionRun run(std::move(jobs), TextFormat{settings.pageMarkers, settings.utf16}, control);
    StalePartFiles stale;
    ChildPool children(settings.workerProgram);
    if (settings.workerProgram.isEmpty()) {
        run.setPreparer([&settings, &passwords](ConversionJob &job) {
            job.recognition = settings.recognition;
            std::optional<FileReport> ended = preparePdfJob(job, settings.pageList, passwords);
            appendOpenOptions(job.openOptions, settings.limitOptions);
            return ended;
        });
    } else {
        // The child does both the probe and the conversion, so its report
        // ends the job in this process.
        run.setPreparer([&settings, &passwords, &control, &children, &stale](ConversionJob &job) {
            return std::optional<FileReport>(
                convertInChild(job, settings, passwords, *control.stopFlag(), children, stale));
        });
    }
    TerminalObserver observer(display, passwords, askPassword, onFileDone);
    // The workers keep Ctrl-C away, so the main thread, which may be reading
    // a password, is the one it interrupts.
    const RunPolicy policy{workerCount, true, &blockInterruptInThisThread};
    std::vector<FileReport> reports = run.run(policy, observer);
    stale.removeLeftovers();
    display.clear();
    return reports;
}
