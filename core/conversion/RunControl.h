#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// The stop request and the pause of one run. Stopping sets the flag that
// getText reads before each page; pausing holds the workers before their
// next file while the user is asked whether to stop (a running page goes
// on: threads cannot be suspended from outside).
class RunControl {
public:
    // A run keeps its own stop flag, or uses stopFlag (the command line's,
    // which its interrupt handler sets); stopFlag must outlive this object.
    explicit RunControl(std::int32_t *stopFlag = nullptr) : m_stop(stopFlag ? stopFlag : &m_ownStop) {}
    RunControl(const RunControl &) = delete;
    RunControl &operator=(const RunControl &) = delete;

    void requestStop();
    [[nodiscard]] bool stopRequested() const;

    // The flag in the form getText takes; valid as long as this object.
    [[nodiscard]] const std::int32_t *stopFlag() const { return m_stop; }

    void pause();
    void resume();

    // Returns at once unless paused; otherwise once resumed.
    void waitWhilePaused();

private:
    // A plain aligned integer because getText takes its address; every
    // access on our side is atomic.
    alignas(4) std::int32_t m_ownStop = 0;
    std::int32_t *m_stop;
    std::mutex m_mutex;
    std::condition_variable m_resumed;
    bool m_paused = false;
};
