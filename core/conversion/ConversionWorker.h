#pragma once

#include "JobRecord.h"

#include <cstdint>

// What the conversion worker reaches besides its job: the progress dialog's
// pause and cancel state, the cancel flag for getText, and the window that
// ends the conversion. Called from the worker thread.
class IConvertWorkerHost
{
public:
    virtual ~IConvertWorkerHost() = default;

    // Holds the worker while the user is asked whether to stop.
    virtual void waitWhilePaused() = 0;

    // A confirmed cancel: start no further file.
    [[nodiscard]] virtual bool isCancel() const = 0;

    // Read by getText before each page.
    [[nodiscard]] virtual const std::int32_t* cancelFlag() const = 0;

    // Queues one progress step for the window thread; steps keep their order.
    virtual void postProgressStep() = 0;

    // Hands the finished job to the window thread; returns once handled.
    virtual void sendConvertComplete() = 0;
};

// The worker: converts the job's files one after another with getText,
// a progress step per file whatever the result, counting successes in
// convertedCount; a confirmed cancel ends it before the next file. Ends by
// sending the completion. Returns 0.
int runConversion(JobRecord& param, IConvertWorkerHost& host);
