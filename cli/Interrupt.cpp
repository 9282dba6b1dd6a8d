#include "Interrupt.h"

#include <atomic>
#include <csignal>

#include <pthread.h>

namespace {

static_assert(std::atomic_ref<int32_t>::is_always_lock_free, "the signal handler needs a lock-free store");

alignas(std::atomic_ref<int32_t>::required_alignment) int32_t cancelFlag = 0;

// A service manager's stop and a closed terminal end the run as Ctrl-C does:
// the files done stay, the one under way leaves nothing.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onInterrupt(int)
{
    setFlag(cancelFlag);
}

} // namespace

int32_t &interruptFlag()
{
    return cancelFlag;
}

void installInterruptHandler()
{
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for the password entry returns at once.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

void blockInterruptInThisThread()
{
    sigset_t interrupt;
    sigemptyset(&interrupt);
    for (const int signal : kStopSignals)
        sigaddset(&interrupt, signal);
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
}

bool isFlagSet(const int32_t &flag)
{
    // atomic_ref needs a non-const object; the flag itself is never const.
    return std::atomic_ref<int32_t>(const_cast<int32_t &>(flag)).load(std::memory_order_relaxed) != 0;
}

void setFlag(int32_t &flag)
{
    std::atomic_ref<int32_t>(flag).store(1, std::memory_order_relaxed);
}
