#pragma once

#include "ConversionJob.h"
#include "FileReport.h"
#include "ProgressSnapshot.h"
#include "RunControl.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// How a run spreads its files: the window converts one file after another
// in list order; the command line runs several workers, biggest files first.
struct RunPolicy {
    int workers = 1;
    bool biggestFirst = false;
    std::function<void()> onWorkerStart; // runs first on each worker thread
};

// Told on the thread that called run(), never on a worker.
class RunObserver {
public:
    virtual ~RunObserver() = default;

    // A job finished (a skipped job counts at once), in the order they end.
    virtual void fileDone(const FileReport &report, const ProgressSnapshot &progress) = 0;

    // Every few tenths of a second while the run goes on.
    virtual void tick(const ProgressSnapshot &) {}
};

// Completes a job on the worker before it is converted (the command line
// probes the PDF and asks for its password there). A report ends the job
// without converting it.
using JobPreparer = std::function<std::optional<FileReport>(ConversionJob &job)>;

// Converts a job list on worker threads, each file with its own engine
// handle. Which file goes where is fixed by the job list, so the files
// written do not depend on the number of workers or the order in which
// they take the files.
class ConversionRun {
public:
    ConversionRun(std::vector<ConversionJob> jobs, TextFormat format, RunControl &control);
    ConversionRun(const ConversionRun &) = delete;
    ConversionRun &operator=(const ConversionRun &) = delete;

    void setPreparer(JobPreparer preparer) { m_prepare = std::move(preparer); }

    // One report per job, in job order. Once a stop is requested no file
    // starts; running files stop at their next page.
    std::vector<FileReport> run(const RunPolicy &policy, RunObserver &observer);

private:
    void orderPending(bool biggestFirst);
    void work(const RunPolicy &policy);
    FileReport convert(size_t index);
    FileReport prepareAndConvert(size_t index);
    std::optional<size_t> takeJob();
    void finish(size_t index, FileReport report);
    std::vector<size_t> waitForFinished();

    std::vector<ConversionJob> m_jobs;
    const TextFormat m_format;
    RunControl &m_control;
    JobPreparer m_prepare;

    std::vector<FileReport> m_reports; // sized once; entry i is written by one worker, then read after finish(i)
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<size_t> m_pending;     // jobs not yet taken, the next one at the back
    std::vector<size_t> m_finished;    // finished since the observer last heard
    std::vector<qint64> m_sourceBytes; // size of each job's source; 0 for a skipped job
};
