#pragma once

#include <condition_variable>
#include <mutex>

// Holds the conversion worker between two files while the window thread asks
// the user whether to stop. The worker waits only at points where it holds
// nothing the window thread needs, so the pause cannot deadlock.
class ConvertPauseGate
{
public:
    void Pause();
    void Resume();

    // Returns at once unless paused; otherwise when Resume is called.
    void WaitWhilePaused();

private:
    std::mutex FMutex;
    std::condition_variable FResumed;
    bool FPaused = false;
};

// The gate of the conversion worker: the progress dialog pauses it, the
// worker waits at it. Pausing with no worker running does nothing harmful.
ConvertPauseGate& ConvertThreadHandle();
