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
constexpr std::chrono::milliseconds ProgressInterval(200);

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

BatchRun::BatchRun(const std::vector<ConversionJob> &jobs, const ConversionSettings &settings,
                   PasswordBroker &passwords, const int32_t &cancelFlag)
    : FJobs(jobs), FSettings(settings), FPasswords(passwords), FCancelFlag(cancelFlag)
{
    FReports.reserve(jobs.size());
    FSourceBytes.assign(jobs.size(), 0);
    for (size_t i = 0; i < jobs.size(); ++i) {
        const ConversionJob &job = jobs[i];
        const FileOutcome start = job.skipped ? FileOutcome::SkippedExisting : FileOutcome::NotStarted;
        FReports.push_back({job.source, job.output, start, 0});
        if (job.skipped) {
            FFinished.push_back(i);
        } else {
            FPending.push_back(i);
            FSourceBytes[i] = QFileInfo(job.source).size();
        }
    }
    takeBiggerFilesFirst();
}

// A big file started last would keep one worker busy long after the others
// ran out of work, so the biggest files go first; equal sizes keep job order.
void BatchRun::takeBiggerFilesFirst()
{
    std::stable_sort(FPending.begin(), FPending.end(),
                     [this](size_t a, size_t b) { return FSourceBytes[a] > FSourceBytes[b]; });
    std::reverse(FPending.begin(), FPending.end());
}

std::vector<FileReport> BatchRun::run(int workerCount, ProgressDisplay &display, const PasswordQuestion &askPassword)
{
    const Clock::time_point start = Clock::now();
    const int total = static_cast<int>(FJobs.size());
    {
        std::vector<std::jthread> workers;
        const size_t threads = std::min(static_cast<size_t>(std::max(workerCount, 1)), FPending.size());
        for (size_t i = 0; i < threads; ++i)
            workers.emplace_back([this] { work(); });

        ProgressSnapshot progress{0, total, 0, 0, 0, std::accumulate(FSourceBytes.begin(), FSourceBytes.end(), qint64(0))};
        while (progress.filesDone < total) {
            for (const size_t index : waitForFinished()) {
                const FileReport &report = FReports[index];
                ++progress.filesDone;
                progress.pagesDone += report.pages;
                progress.bytesDone += FSourceBytes[index];
                display.fileDone(progress.filesDone, total, report);
            }
            if (FPasswords.promptWanted()) {
                display.clear();
                FPasswords.answer(askPassword());
            }
            progress.elapsedSeconds = secondsSince(start);
            display.update(progress);
        }
    } // the workers are joined here
    display.clear();
    return FReports;
}

void BatchRun::work()
{
    blockInterruptInThisThread();
    while (const std::optional<size_t> index = takeJob()) {
        const ConversionJob &job = FJobs[*index];
        if (isFlagSet(FCancelFlag))
            finish(*index, {job.source, job.output, FileOutcome::NotStarted, 0});
        else
            finish(*index, convertFile(job, FSettings, FPasswords, FCancelFlag));
    }
}

std::optional<size_t> BatchRun::takeJob()
{
    const std::lock_guard lock(FMutex);
    if (FPending.empty())
        return std::nullopt;
    const size_t index = FPending.back();
    FPending.pop_back();
    return index;
}

void BatchRun::finish(size_t index, FileReport report)
{
    {
        const std::lock_guard lock(FMutex);
        FReports[index] = std::move(report);
        FFinished.push_back(index);
    }
    FChanged.notify_one();
}

std::vector<size_t> BatchRun::waitForFinished()
{
    std::unique_lock lock(FMutex);
    FChanged.wait_for(lock, ProgressInterval, [this] { return !FFinished.empty(); });
    std::vector<size_t> finished;
    finished.swap(FFinished);
    return finished;
}
