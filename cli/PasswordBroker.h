#pragma once

#include "IPasswordPrompt.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>

// The run's one password for its encrypted PDFs, shared by the workers.
// When none was given and a prompt is possible, the first worker that needs
// it asks the main thread to prompt; every worker waiting meanwhile gets the
// same answer, and nobody is asked twice.
class PasswordBroker {
public:
    PasswordBroker(std::optional<QString> given, bool mayPrompt);

    // Worker side: the password, or nullopt when there is none. May wait for
    // the main thread's answer.
    std::optional<QString> password();

    // Main-thread side: a worker is waiting for answer().
    bool promptWanted() const;
    void answer(std::optional<QString> entered);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_answered;
    std::optional<QString> m_password;
    bool m_settled;
    bool m_wanted = false;
};

// The probe's password question for one file: the broker's password once;
// a password that fails is not offered again for the same file.
class BrokerPasswordPrompt : public IPasswordPrompt {
public:
    explicit BrokerPasswordPrompt(PasswordBroker &broker) : m_broker(broker) {}

    std::optional<QString> askPassword(const QString &caption, const QString &prompt) override;

private:
    PasswordBroker &m_broker;
    bool m_asked = false;
};
