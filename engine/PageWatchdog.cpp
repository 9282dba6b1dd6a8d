#include "PageWatchdog.h"

#include <algorithm>

namespace tet {

PageWatchdog::~PageWatchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void PageWatchdog::watch(fz_cookie *cookie, Clock::time_point deadline)
{
    bool sooner = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread(&PageWatchdog::run, this);
        m_deadlines[cookie] = deadline;
        sooner = deadline < m_wakeAt;
    }
    if (sooner)
        m_changed.notify_all();
}

void PageWatchdog::unwatch(fz_cookie *cookie)
{
    std::lock_guard lock(m_mutex);
    m_deadlines.erase(cookie);
}

void PageWatchdog::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_deadlines.empty()) {
            m_wakeAt = Clock::time_point::max();
            m_changed.wait(lock);
            continue;
        }
        const auto earliest = std::min_element(m_deadlines.begin(), m_deadlines.end(),
                                               [](const auto &a, const auto &b) { return a.second < b.second; });
        // A copy: the entry may be gone once the wait has let go of the lock.
        const Clock::time_point deadline = earliest->second;
        if (Clock::now() < deadline) {
            m_wakeAt = deadline;
            m_changed.wait_until(lock, deadline);
            continue;
        }
        // MuPDF reads the field without a lock; an atomic store is the most
        // this side can do.
        __atomic_store_n(&earliest->first->abort, 1, __ATOMIC_RELAXED);
        m_deadlines.erase(earliest);
    }
}

} // namespace tet
