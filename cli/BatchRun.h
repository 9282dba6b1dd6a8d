#pragma once

#include "FileConverter.h"
#include "FileReport.h"
#include "JobList.h"
#include "PasswordBroker.h"
#include "ProgressDisplay.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// Asks the user for the run's password; nullopt when there is none.
using PasswordQuestion = std::function<std::optional<QString>()>;

// Converts a job list on worker threads, each file with its own engine
// handle, while the calling thread shows the progress and asks for the
// password when a worker needs one. Which file goes where is fixed by the
// job list, so the files written do not depend on the number of workers or
// the order in which they take the files (the biggest first).
class BatchRun {
public:
    BatchRun(const std::vector<ConversionJob> &jobs, const ConversionSettings &settings, PasswordBroker &passwords,
             const int32_t &cancelFlag);
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    // One report per job, in job order. Once cancelFlag is set no file
    // starts; running files stop at their next page.
    std::vector<FileReport> run(int workerCount, ProgressDisplay &display, const PasswordQuestion &askPassword);

private:
    void takeBiggerFilesFirst();
    void work();
    std::optional<size_t> takeJob();
    void finish(size_t index, FileReport report);
    std::vector<size_t> waitForFinished();

    const std::vector<ConversionJob> &m_jobs;
    const ConversionSettings &m_settings;
    PasswordBroker &m_passwords;
    const int32_t &m_cancelFlag;

    std::vector<FileReport> m_reports; // sized once; entry i is written by one worker, then read after finish(i)
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<size_t> m_pending;  // jobs not yet taken, the next one at the back
    std::vector<size_t> m_finished; // finished since the progress last looked
    std::vector<qint64> m_sourceBytes; // size of each job's source; 0 for a skipped job
};
