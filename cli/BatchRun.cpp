/*
 * Runs a job list on worker threads that pop job indices from a shared pending list, convert each
 * file and push the index onto a finished list, while the calling thread drains that list under
 * the same mutex to count progress and redraw. Skipped jobs go on the finished list at
 * construction, so the progress loop counts them without any worker. Every index a worker takes
 * must reach finish(), or the loop waiting for all files never ends.
 */
#include "BatchRun.h"

#include "Interrupt.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How often the progress is redrawn and a waiting password question noticed.
constexpr std::chrono::milliseconds progressInterval(200);

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

BatchRun::BatchRun(const std::vector<ConversionJob> &jobs, const ConversionSettings &settings,
                   PasswordBroker &passwords, const int32_t &cancelFlag)
    : m_jobs(jobs), m_settings(settings), m_passwords(passwords), m_cancelFlag(cancelFlag)
{
    // Every job has its report slot from the start, so workers only overwrite entries and the
    // vector never reallocates while they run.
    m_reports.reserve(jobs.size());
    m_sourceBytes.assign(jobs.size(), 0);
    for (size_t i = 0; i < jobs.size(); ++i) {
        const ConversionJob &job = jobs[i];
        const FileOutcome start = job.skipped ? FileOutcome::SkippedExisting : FileOutcome::NotStarted;
        m_reports.push_back({job.source, job.output, start, 0});
        if (job.skipped) {
            m_finished.push_back(i);
        } else {
            m_pending.push_back(i);
            // Only pending jobs are measured; a skipped job keeps 0 bytes and adds nothing to the
            // byte progress.
            m_sourceBytes[i] = QFileInfo(job.source).size();
        }
    }
    takeBiggerFilesFirst();
}

// A big file started last would keep one worker busy long after the others
// ran out of work, so the biggest files go first; equal sizes keep job order.
void BatchRun::takeBiggerFilesFirst()
{
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [this](size_t a, size_t b) { return m_sourceBytes[a] > m_sourceBytes[b]; });
    // takeJob pops from the back, so reversing puts the biggest there: for sizes 5, 9, 9 at jobs
    // 0, 1, 2 the sort gives 1, 2, 0, the reverse 0, 2, 1, and job 1 is taken before job 2.
    std::reverse(m_pending.begin(), m_pending.end());
}

std::vector<FileReport> BatchRun::run(int workerCount, ProgressDisplay &display, const PasswordQuestion &askPassword)
{
    const Clock::time_point start = Clock::now();
    const int total = static_cast<int>(m_jobs.size());
    {
        std::vector<std::jthread> workers;
        // No more threads than pending jobs, and at least one when any is pending; with nothing
        // pending none start and only skipped reports are counted.
        const size_t threads = std::min(static_cast<size_t>(std::max(workerCount, 1)), m_pending.size());
        for (size_t i = 0; i < threads; ++i)
            workers.emplace_back([this] { work(); });

        ProgressSnapshot progress{0, total, 0, 0, 0, std::accumulate(m_sourceBytes.begin(), m_sourceBytes.end(), qint64(0))};
        while (progress.filesDone < total) {
            for (const size_t index : waitForFinished()) {
                const FileReport &report = m_reports[index];
                ++progress.filesDone;
                progress.pagesDone += report.pages;
                progress.bytesDone += m_sourceBytes[index];
                display.fileDone(progress.filesDone, total, report);
            }
            // The question is asked here, on the thread that may read the terminal, between
            // redraws.
            if (m_passwords.promptWanted()) {
                display.clear();
                m_passwords.answer(askPassword());
            }
            progress.elapsedSeconds = secondsSince(start);
            display.update(progress);
        }
    } // the workers are joined here
    display.clear();
    return m_reports;
}

void BatchRun::work()
{
    blockInterruptInThisThread();
    while (const std::optional<size_t> index = takeJob()) {
        const ConversionJob &job = m_jobs[*index];
        // A cancelled job still goes through finish, as NotStarted, so the progress count reaches
        // the total.
        if (isFlagSet(m_cancelFlag))
            finish(*index, {job.source, job.output, FileOutcome::NotStarted, 0});
        else
            finish(*index, convertFile(job, m_settings, m_passwords, m_cancelFlag));
    }
}

std::optional<size_t> BatchRun::takeJob()
{
    const std::lock_guard lock(m_mutex);
    if (m_pending.empty())
        return std::nullopt;
    const size_t index = m_pending.back();
    m_pending.pop_back();
    return index;
}

void BatchRun::finish(size_t index, FileReport report)
{
    {
        const std::lock_guard lock(m_mutex);
        m_reports[index] = std::move(report);
        m_finished.push_back(index);
    }
    m_changed.notify_one();
}

std::vector<size_t> BatchRun::waitForFinished()
{
    std::unique_lock lock(m_mutex);
    // Returns at the first finish or after one interval, so the caller redraws and checks for a
    // password request at least that often.
    m_changed.wait_for(lock, progressInterval, [this] { return !m_finished.empty(); });
    std::vector<size_t> finished;
    finished.swap(m_finished);
    return finished;
}
