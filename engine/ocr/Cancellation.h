#pragma once

#include <atomic>
#include <cstdint>

namespace tet {

// Whether a recognition under way is to stop: the caller's cancel flag (a
// plain aligned 32-bit integer that another thread sets) or the stop of the
// thread that recognises. Either may be absent.
class Cancellation {
public:
    Cancellation() = default;
    Cancellation(const std::int32_t *flag, const std::atomic<bool> *stop) : m_flag(flag), m_stop(stop) {}

    bool requested() const
    {
        return (m_flag && __atomic_load_n(m_flag, __ATOMIC_ACQUIRE) != 0) || (m_stop && m_stop->load());
    }

private:
    const std::int32_t *m_flag = nullptr;
    const std::atomic<bool> *m_stop = nullptr;
};

} // namespace tet
