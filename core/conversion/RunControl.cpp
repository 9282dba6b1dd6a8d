/*
 * Stop requests go through atomic_ref on the shared integer, so this side's reads and writes stay
 * atomic while getText reads the same address. Pausing is a flag under m_mutex that
 * waitWhilePaused blocks on until resume notifies.
 */
#include "RunControl.h"

#include <atomic>

void RunControl::requestStop()
{
    std::atomic_ref<std::int32_t>(*m_stop).store(1, std::memory_order_release);
}

bool RunControl::stopRequested() const
{
    return std::atomic_ref<std::int32_t>(*m_stop).load(std::memory_order_acquire) != 0;
}

void RunControl::pause()
{
    const std::lock_guard lock(m_mutex);
    m_paused = true;
}

void RunControl::resume()
{
    {
        const std::lock_guard lock(m_mutex);
        m_paused = false;
    }
    // Notified after the lock is released, so woken workers do not immediately block on the mutex
    // again.
    m_resumed.notify_all();
}

void RunControl::waitWhilePaused()
{
    std::unique_lock lock(m_mutex);
    m_resumed.wait(lock, [this] { return !m_paused; });
}
