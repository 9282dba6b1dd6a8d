#include "CoreShare.h"

#include <pthread.h>

#include <ctime>

namespace tet {
namespace {

double secondsOn(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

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
