/*
 * Holds a flag under a mutex with a condition variable: Pause sets it, Resume clears it and wakes
 * every waiter, WaitWhilePaused blocks until it is clear.
 */
#include "ConvertPauseGate.h"

void ConvertPauseGate::Pause()
{
    const std::lock_guard lock(FMutex);
    FPaused = true;
}

void ConvertPauseGate::Resume()
{
    {
        const std::lock_guard lock(FMutex);
        FPaused = false;
    }
    FResumed.notify_all();
}

void ConvertPauseGate::WaitWhilePaused()
{
    std::unique_lock lock(FMutex);
    FResumed.wait(lock, [this] { return !FPaused; });
}

ConvertPauseGate& ConvertThreadHandle()
{
    static ConvertPauseGate gate;
    return gate;
}
