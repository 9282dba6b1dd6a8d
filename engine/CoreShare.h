#pragma once

#include <functional>
#include <thread>

namespace tet {

// Whether a second thread that reads pages beside the caller gets a core
// of its own, judged from the CPU time both threads used over a stretch of
// wall time (at least MinJudgedSeconds of it). On a machine whose other
// cores are busy the scheduler tends to keep both threads on one core: they
// then use about one core between them, and the second only adds its cost.
constexpr double MinJudgedSeconds = 0.05;
constexpr double MinCoresOfTwoThreads = 1.15;

constexpr bool secondThreadGetsACore(double cpuSeconds, double wallSeconds)
{
    return cpuSeconds >= MinCoresOfTwoThreads * wallSeconds;
}

// The machine's cores, at least 1.
unsigned machineCores();

// CPU time the calling thread, or another thread of the process, has used,
// in seconds; 0 when the clock cannot be read.
double callerCpuSeconds();
double cpuSecondsOf(std::thread &thread);

// Threads of the process that are reading a page at the moment, in all
// engine handles: a thread that could help with a page waits for a core
// that none of them holds.
class ReadingOnACore {
public:
    ReadingOnACore();
    ~ReadingOnACore();
    ReadingOnACore(const ReadingOnACore &) = delete;
    ReadingOnACore &operator=(const ReadingOnACore &) = delete;
};

// Waits until fewer threads read pages than the machine has cores and then
// counts the caller among them until it calls leaveCore() (true), or until
// giveUp() holds (false); giveUp is asked again after wakeCoreWaiters().
bool waitForFreeCore(const std::function<bool()> &giveUp);
void leaveCore();
// Whether more threads read pages than the machine has cores.
bool coresCrowded();
void wakeCoreWaiters();

} // namespace tet
