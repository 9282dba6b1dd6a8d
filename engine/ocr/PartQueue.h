#pragma once

#include <cstddef>
#include <mutex>
#include <optional>

namespace tet {

// The parts of a page that two threads share out: the page's own thread
// takes them from the top, a helper from the bottom, so that whichever is
// faster reads more and neither waits for the other until the last part.
class PartQueue {
public:
    explicit PartQueue(std::size_t parts) : m_back(parts) {}

    std::optional<std::size_t> fromTop()
    {
        std::lock_guard lock(m_mutex);
        if (m_front == m_back)
            return std::nullopt;
        return m_front++;
    }
    std::optional<std::size_t> fromBottom()
    {
        std::lock_guard lock(m_mutex);
        if (m_front == m_back)
            return std::nullopt;
        return --m_back;
    }
    // Leaves the parts nobody has taken unread (a reading failed).
    void abandon()
    {
        std::lock_guard lock(m_mutex);
        m_back = m_front;
    }
    bool allTaken()
    {
        std::lock_guard lock(m_mutex);
        return m_front == m_back;
    }

private:
    std::mutex m_mutex;
    std::size_t m_front = 0, m_back;
};

} // namespace tet
