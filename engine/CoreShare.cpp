/*
 * Counts, across the process, the threads that are reading pages, and lets helper threads wait for
 * a free core. ReadingOnACore counts its thread in for its lifetime without waiting.
 * waitForFreeCore blocks until the count drops below machineCores(), and every waitForFreeCore
 * that returned true needs a matching leaveCore. Per-thread CPU clocks support the judgement in
 * the header.
 */
#include "CoreShare.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <ctime>
#include <mutex>

namespace tet {
namespace {

double secondsOn(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return 0;
    // For example, 2 s and 500000000 ns give 2.5 seconds.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct CoreCount {
    std::mutex mutex;
    std::condition_variable freed;
    unsigned reading = 0;
};

CoreCount &coreCount()
{
    static CoreCount count;
    return count;
}

void enterCore()
{
    std::lock_guard lock(coreCount().mutex);
    ++coreCount().reading;
}

} // namespace

unsigned machineCores()
{
    // hardware_concurrency may report 0 when unknown; the max turns that into 1.
    return std::max(std::thread::hardware_concurrency(), 1u);
}

ReadingOnACore::ReadingOnACore()
{
    // Counts in without waiting, so the count can rise above the core count; coresCrowded reports
    // exactly that case.
    enterCore();
}

ReadingOnACore::~ReadingOnACore()
{
    leaveCore();
}

bool waitForFreeCore(const std::function<bool()> &giveUp)
{
    CoreCount &count = coreCount();
    std::unique_lock lock(count.mutex);
    // The predicate runs under the mutex on each wake, so both giveUp and the count are checked
    // against a consistent count.
    count.freed.wait(lock, [&] { return giveUp() || count.reading < machineCores(); });
    // Asked again after waking, so giving up wins even when a core came free at the same moment.
    if (giveUp())
        return false;
    ++count.reading;
    return true;
}

void leaveCore()
{
    {
        std::lock_guard lock(coreCount().mutex);
        --coreCount().reading;
    }
    // The count changes under the lock, then every waiter is woken so each can re-check its own
    // giveUp as well.
    coreCount().freed.notify_all();
}

bool coresCrowded()
{
    std::lock_guard lock(coreCount().mutex);
    return coreCount().reading > machineCores();
}

void wakeCoreWaiters()
{
    // Under the lock, so that a waiter between its look at giveUp and its
    // sleep cannot miss the news.
    std::lock_guard lock(coreCount().mutex);
    coreCount().freed.notify_all();
}

double callerCpuSeconds()
{
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double cpuSecondsOf(std::thread &thread)
{
    clockid_t clock{};
    return pthread_getcpuclockid(thread.native_handle(), &clock) == 0 ? secondsOn(clock) : 0;
}

} // namespace tet
