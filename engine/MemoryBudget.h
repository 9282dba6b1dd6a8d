#pragma once

#include <atomic>
#include <cstddef>

namespace tet {

// The memory that MuPDF holds for one engine handle, summed over the
// contexts of its threads, with a cap. Charging past the cap is refused, so
// a hostile document fails the page that asked instead of exhausting the
// machine.
class MemoryBudget {
public:
    static constexpr std::size_t kDefaultCap = std::size_t(2) << 30;

    // 0: no cap. Takes effect for the next charges.
    void setCap(std::size_t bytes) { m_cap.store(bytes, std::memory_order_relaxed); }
    std::size_t cap() const { return m_cap.load(std::memory_order_relaxed); }

    // False, with nothing charged, when bytes more would pass the cap.
    bool charge(std::size_t bytes);
    void refund(std::size_t bytes);

private:
    std::atomic<std::size_t> m_cap{kDefaultCap};
    std::atomic<std::size_t> m_inUse{0};
};

} // namespace tet
