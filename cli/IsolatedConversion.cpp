#include "IsolatedConversion.h"

#include "ChildEnd.h"
#include "ChildProcess.h"
#include "Interrupt.h"
#include "PdfProbe.h"
#include "WorkerProtocol.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPollInterval(100);

FileReport failed(const ConversionJob &job, const QString &reason)
{
    FileReport report{job.source, job.output, FileOutcome::EngineFailed, 0};
    report.reason = reason;
    return report;
}

// The conversation with one child until it closes its side.
class ChildWatch {
public:
    ChildWatch(ChildProcess &child, double pageSeconds, PasswordBroker &passwords, const std::int32_t &stopFlag)
        : m_child(child), m_pageSeconds(pageSeconds), m_passwords(passwords), m_stopFlag(stopFlag),
          m_limit(childTimeLimit(pageSeconds, 0))
    {
    }

    // Until the child reports or ends; false when it ran past its time
    // limit (it is still running then).
    bool follow()
    {
        FrameReader reader;
        while (!m_child.atEnd() && !m_reported) {
            forwardStop();
            if (m_limit && secondsRunning() > *m_limit)
                return false;
            reader.append(m_child.receive(kPollInterval));
            while (const std::optional<QVariantMap> message = reader.next())
                handle(*message);
        }
        return true;
    }

    // The child's report; null until it came.
    const FileReport *report() const { return m_reported ? &m_report : nullptr; }
    bool heardAnything() const { return m_heard; }
    double secondsRunning() const { return std::chrono::duration<double>(Clock::now() - m_since).count(); }

private:
    // Ctrl-C reaches the child from the terminal; a stop signal sent to this
    // process alone is passed on, so the child stops at its next page.
    void forwardStop()
    {
        if (!m_stopForwarded && isFlagSet(m_stopFlag)) {
            m_child.signal(SIGTERM);
            m_stopForwarded = true;
        }
    }

    void handle(const QVariantMap &message)
    {
        m_heard = true;
        const QString kind = kindOf(message);
        if (kind == kPasswordMessage) {
            m_child.send(frame(passwordAnswer(m_passwords.password())));
            m_since = Clock::now(); // time spent typing is not the child's
        } else if (kind == kPagesMessage) {
            m_limit = childTimeLimit(m_pageSeconds, pagesFrom(message));
            m_since = Clock::now();
        } else if (kind == kReportMessage) {
            m_report = reportFrom(message);
            m_reported = true;
        }
    }

    ChildProcess &m_child;
    const double m_pageSeconds;
    PasswordBroker &m_passwords;
    const std::int32_t &m_stopFlag;
    std::optional<double> m_limit;
    Clock::time_point m_since = Clock::now();
    bool m_stopForwarded = false;
    FileReport m_report;
    bool m_reported = false;
    bool m_heard = false;
};

// The job in this child; the report, or none with why the child failed.
struct ChildOutcome {
    std::optional<FileReport> report;
    QString failure;
    bool silent = false; // the child ended before it said anything about the job
};

ChildOutcome convertWith(ChildProcess &child, const ConversionJob &job, const ConversionSettings &settings,
                         PasswordBroker &passwords, const std::int32_t &stopFlag)
{
    if (!child.started())
        return {std::nullopt,
                QStringLiteral("cannot start the converter: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(child.startError()))),
                false};
    child.send(frame(jobMessage(job, settings)));
    ChildWatch watch(child, settings.pageSeconds, passwords, stopFlag);
    const bool inTime = watch.follow();
    if (inTime && watch.report())
        return {*watch.report(), {}, false};
    if (!inTime)
        child.signal(SIGKILL);
    const int status = child.wait();
    return {std::nullopt, inTime ? childEndReason(status) : killedAfterReason(watch.secondsRunning()),
            inTime && !watch.heardAnything()};
}

} // namespace

FileReport convertInChild(const ConversionJob &job, const ConversionSettings &settings, PasswordBroker &passwords,
                          const std::int32_t &stopFlag, ChildPool &children, StalePartFiles &stale)
{
    const StalePartFiles::Time started = std::chrono::system_clock::now();
    bool fresh = false;
    std::unique_ptr<ChildProcess> child = children.take(&fresh);
    ChildOutcome outcome = convertWith(*child, job, settings, passwords, stopFlag);
    // A child that had converted other files may have died while idle, or
    // been damaged by an earlier file: the job gets a new child once.
    if (!outcome.report && outcome.silent && !fresh) {
        child = children.start();
        outcome = convertWith(*child, job, settings, passwords, stopFlag);
    }
    if (outcome.report) {
        children.giveBack(std::move(child));
        return *outcome.report;
    }
    stale.note(PdfProbe::localPath(job.output), started, std::chrono::system_clock::now());
    return failed(job, outcome.failure);
}
