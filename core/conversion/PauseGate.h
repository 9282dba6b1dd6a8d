#pragma once

#include <condition_variable>
#include <mutex>

// Holds the conversion worker between two files while the window thread asks
// the user whether to stop. The worker waits only at points where it holds
// nothing the window thread needs, so the pause cannot deadlock.
class PauseGate
{
public:
    void pause();
    void resume();

    // Returns at once unless paused; otherwise when resume is called.
    void waitWhilePaused();

private:
    std::mutex m_mutex;
    std::condition_variable m_resumed;
    bool m_paused = false;
};

// The gate of the conversion worker: the progress dialog pauses it, the
// worker waits at it. Pausing with no worker running does nothing harmful.
PauseGate& conversionPauseGate();
