/*
 * One mutex guards the password and both flags; workers block in password until answer settles it,
 * and the main thread polls promptWanted to learn when to prompt.
 */
#include "PasswordBroker.h"

// Settled from the start when a password was given or prompting is not allowed, so password then
// never waits.
PasswordBroker::PasswordBroker(std::optional<QString> given, bool mayPrompt)
    : m_password(std::move(given)), m_settled(m_password.has_value() || !mayPrompt)
{
}

std::optional<QString> PasswordBroker::password()
{
    std::unique_lock lock(m_mutex);
    if (!m_settled)
        m_wanted = true;
    m_answered.wait(lock, [this] { return m_settled; });
    return m_password;
}

bool PasswordBroker::promptWanted() const
{
    const std::lock_guard lock(m_mutex);
    return m_wanted;
}

void PasswordBroker::answer(std::optional<QString> entered)
{
    {
        const std::lock_guard lock(m_mutex);
        m_password = std::move(entered);
        m_settled = true;
        m_wanted = false;
    }
    m_answered.notify_all();
}

std::optional<QString> BrokerPasswordPrompt::askPassword(const QString &, const QString &)
{
    if (m_asked)
        return std::nullopt;
    m_asked = true;
    return m_broker.password();
}
