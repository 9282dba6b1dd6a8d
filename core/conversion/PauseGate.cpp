/*
 * One mutex guards the flag. resume notifies after releasing the mutex, and a waiter rechecks the
 * flag on every wakeup.
 */
#include "PauseGate.h"

void PauseGate::pause()
{
    const std::lock_guard lock(m_mutex);
    m_paused = true;
}

void PauseGate::resume()
{
    {
        const std::lock_guard lock(m_mutex);
        m_paused = false;
    }
    m_resumed.notify_all();
}

void PauseGate::waitWhilePaused()
{
    std::unique_lock lock(m_mutex);
    m_resumed.wait(lock, [this] { return !m_paused; });
}

PauseGate& conversionPauseGate()
{
    // A function-local static, so every caller shares one gate, created on the first call.
    static PauseGate gate;
    return gate;
}
