/*
 * Converts a job list on a pool of threads while the calling thread reports progress. The
 * constructor gives each job a report, marks skipped jobs finished at once, and records source
 * sizes. run orders the pending stack and starts workers. Each worker pops jobs under the mutex,
 * converts them, and posts each report to its fixed slot and to the finished list. The calling
 * thread drains that list into the observer until every job is counted, then joins the workers.
 */
#include "ConversionRun.h"

#include "FileConverter.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How often the observer hears of a run that goes on.
constexpr std::chrono::milliseconds kTickInterval(200);

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

ConversionRun::ConversionRun(std::vector<ConversionJob> jobs, TextFormat format, RunControl &control)
    : m_jobs(std::move(jobs)), m_format(format), m_control(control)
{
    m_reports.reserve(m_jobs.size());
    // Skipped jobs stay at 0, so they add nothing to byte progress or to the size ordering.
    m_sourceBytes.assign(m_jobs.size(), 0);
    for (size_t i = 0; i < m_jobs.size(); ++i) {
        const ConversionJob &job = m_jobs[i];
        const FileOutcome start = job.skipped ? FileOutcome::SkippedExisting : FileOutcome::NotStarted;
        m_reports.push_back({job.source, job.output, start, 0});
        if (job.skipped) {
            // These are already finished; the first waitForFinished passes them to the observer.
            m_finished.push_back(i);
        } else {
            m_pending.push_back(i);
            m_sourceBytes[i] = QFileInfo(job.source).size();
        }
    }
}

// A big file started last would keep one worker busy long after the others
// ran out of work, so the biggest files may go first; equal sizes keep job
// order.
void ConversionRun::orderPending(bool biggestFirst)
{
    if (biggestFirst)
        std::stable_sort(m_pending.begin(), m_pending.end(),
                         [this](size_t a, size_t b) { return m_sourceBytes[a] > m_sourceBytes[b]; });
    // takeJob pops from the back, so reversing makes the first job in order the first one taken:
    // [A,B,C] is stored as [C,B,A].
    std::reverse(m_pending.begin(), m_pending.end());
}

std::vector<FileReport> ConversionRun::run(const RunPolicy &policy, RunObserver &observer)
{
    orderPending(policy.biggestFirst);
    const Clock::time_point start = Clock::now();
    const int total = static_cast<int>(m_jobs.size());
    {
        std::vector<std::jthread> workers;
        // At least one worker is requested, but never more than there are pending jobs; with none
        // pending, the loop only drains skipped jobs.
        const size_t threads = std::min(static_cast<size_t>(std::max(policy.workers, 1)), m_pending.size());
        for (size_t i = 0; i < threads; ++i)
            workers.emplace_back([this, &policy] { work(policy); });

        ProgressSnapshot progress{0, total, 0, 0, 0,
                                  std::accumulate(m_sourceBytes.begin(), m_sourceBytes.end(), qint64(0))};
        // Every report counts once, whatever its outcome, so the loop ends when all jobs,
        // including skipped ones, are counted.
        while (progress.filesDone < total) {
            for (const size_t index : waitForFinished()) {
                const FileReport &report = m_reports[index];
                ++progress.filesDone;
                progress.pagesDone += report.pages;
                progress.bytesDone += m_sourceBytes[index];
                progress.elapsedSeconds = secondsSince(start);
                observer.fileDone(report, progress);
            }
            // tick follows every wait, whether it woke for a finished job or after kTickInterval
            // ran out.
            progress.elapsedSeconds = secondsSince(start);
            observer.tick(progress);
        }
    } // the workers are joined here
    return m_reports;
}

void ConversionRun::work(const RunPolicy &policy)
{
    if (policy.onWorkerStart)
        policy.onWorkerStart();
    while (const std::optional<size_t> index = takeJob()) {
        // A job already taken waits out a pause and starts once the run resumes.
        m_control.waitWhilePaused();
        finish(*index, convert(*index));
    }
}

FileReport ConversionRun::convert(size_t index)
{
    const Clock::time_point start = Clock::now();
    FileReport report = prepareAndConvert(index);
    // The time includes preparing, so probing and a password prompt count toward the file's
    // seconds.
    report.seconds = secondsSince(start);
    return report;
}

FileReport ConversionRun::prepareAndConvert(size_t index)
{
    ConversionJob &job = m_jobs[index];
    // A job that never began reports 0 pages and keeps its planned output name.
    const FileReport notStarted{job.source, job.output, FileOutcome::NotStarted, 0};
    if (m_control.stopRequested())
        return notStarted;
    if (m_prepare) {
        if (std::optional<FileReport> ended = m_prepare(job))
            return *ended;
        // Nothing is created once a stop was requested while preparing.
        if (m_control.stopRequested())
            return notStarted;
    }
    return convertJob(job, m_format, m_control.stopFlag());
}

std::optional<size_t> ConversionRun::takeJob()
{
    const std::lock_guard lock(m_mutex);
    if (m_pending.empty())
        return std::nullopt;
    const size_t index = m_pending.back();
    m_pending.pop_back();
    return index;
}

void ConversionRun::finish(size_t index, FileReport report)
{
    {
        const std::lock_guard lock(m_mutex);
        // Each index is taken by exactly one worker, so this slot has a single writer.
        m_reports[index] = std::move(report);
        m_finished.push_back(index);
    }
    // The notify happens after the lock is released, so the woken thread can take the mutex at
    // once.
    m_changed.notify_one();
}

std::vector<size_t> ConversionRun::waitForFinished()
{
    std::unique_lock lock(m_mutex);
    // Wakes on a finished job or after kTickInterval, so ticks keep coming while long files
    // convert.
    m_changed.wait_for(lock, kTickInterval, [this] { return !m_finished.empty(); });
    std::vector<size_t> finished;
    // The swap hands over everything finished and leaves the shared list empty, in one step under
    // the lock.
    finished.swap(m_finished);
    return finished;
}
