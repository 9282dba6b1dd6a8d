/*
 * Keeps one shared byte count against a cap, using relaxed atomics.
 */
#include "MemoryBudget.h"

namespace tet {

bool MemoryBudget::charge(std::size_t bytes)
{
    const std::size_t cap = m_cap.load(std::memory_order_relaxed);
    const std::size_t inUse = m_inUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    // A sum below bytes means the count wrapped; a refused charge is taken back at once.
    if (cap != 0 && (inUse > cap || inUse < bytes)) {
        m_inUse.fetch_sub(bytes, std::memory_order_relaxed);
        return false;
    }
    return true;
}

void MemoryBudget::refund(std::size_t bytes)
{
    m_inUse.fetch_sub(bytes, std::memory_order_relaxed);
}

} // namespace tet
