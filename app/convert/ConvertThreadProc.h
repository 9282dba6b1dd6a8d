#pragma once

#include "TNVThreadParam.h"

#include <cstdint>

// What the conversion worker reaches besides its job: the progress dialog's
// pause and cancel state, the cancel flag for getText, and the window that
// ends the conversion. Called from the worker thread.
class IConvertWorkerHost
{
public:
    virtual ~IConvertWorkerHost() = default;

    // Holds the worker while the user is asked whether to stop.
    virtual void WaitWhilePaused() = 0;

    // A confirmed cancel: start no further file.
    [[nodiscard]] virtual bool IsCancel() const = 0;

    // Read by getText before each page.
    [[nodiscard]] virtual const std::int32_t* CancelFlag() const = 0;

    // Queues one progress step for the window thread; steps keep their order.
    virtual void PostProgressStep() = 0;

    // Hands the finished job to the window thread; returns once handled.
    virtual void SendConvertComplete() = 0;
};

// The worker: converts the job's files one after another with getText,
// a progress step per file whatever the result, counting successes in
// ConvertNum; a confirmed cancel ends it before the next file. Ends by
// sending the completion. Returns 0.
int ConvertThreadProc(TNVThreadParam& param, IConvertWorkerHost& host);
