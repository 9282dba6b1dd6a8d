/*
 * Hands workers an idle child from a mutex-guarded list or spawns a new one, and takes back
 * children that may be reused.
 */
#include "ChildPool.h"

#include "WorkerProtocol.h"

std::unique_ptr<ChildProcess> ChildPool::take(bool *fresh)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_idle.empty()) {
            std::unique_ptr<ChildProcess> child = std::move(m_idle.back());
            m_idle.pop_back();
            *fresh = false;
            return child;
        }
    }
    *fresh = true;
    // Spawning happens outside the lock, so other workers are not held up meanwhile.
    return start();
}

std::unique_ptr<ChildProcess> ChildPool::start() const
{
    return std::make_unique<ChildProcess>(m_program, QByteArrayList{"nvpdf2txt", kWorkerArgument});
}

void ChildPool::giveBack(std::unique_ptr<ChildProcess> child)
{
    const std::lock_guard lock(m_mutex);
    m_idle.push_back(std::move(child));
}
