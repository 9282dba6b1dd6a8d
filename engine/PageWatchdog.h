#pragma once

#include <mupdf/fitz.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace tet {

// Stops page interpretations that run past their deadline by setting the
// abort field of the cookie MuPDF checks between operators. One thread per
// engine handle, started with the first page watched.
class PageWatchdog {
public:
    using Clock = std::chrono::steady_clock;

    PageWatchdog() = default;
    ~PageWatchdog();
    PageWatchdog(const PageWatchdog &) = delete;
    PageWatchdog &operator=(const PageWatchdog &) = delete;

    // The cookie must stay alive until unwatch().
    void watch(fz_cookie *cookie, Clock::time_point deadline);
    void unwatch(fz_cookie *cookie);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<fz_cookie *, Clock::time_point> m_deadlines;
    // When the thread wakes by itself. Pages start one after another with
    // the same allowance, so a new deadline is rarely sooner: waking the
    // thread for each page would cost a context switch per page.
    Clock::time_point m_wakeAt = Clock::time_point::max();
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace tet
