#include "PasswordBroker.h"

PasswordBroker::PasswordBroker(std::optional<QString> given, bool mayPrompt)
    : FPassword(std::move(given)), FSettled(FPassword.has_value() || !mayPrompt)
{
}

std::optional<QString> PasswordBroker::password()
{
    std::unique_lock lock(FMutex);
    if (!FSettled)
        FWanted = true;
    FAnswered.wait(lock, [this] { return FSettled; });
    return FPassword;
}

bool PasswordBroker::promptWanted() const
{
    const std::lock_guard lock(FMutex);
    return FWanted;
}

void PasswordBroker::answer(std::optional<QString> entered)
{
    {
        const std::lock_guard lock(FMutex);
        FPassword = std::move(entered);
        FSettled = true;
        FWanted = false;
    }
    FAnswered.notify_all();
}

std::optional<QString> BrokerPasswordPrompt::AskPassword(const QString &, const QString &)
{
    if (FAsked)
        return std::nullopt;
    FAsked = true;
    return FBroker.password();
}
