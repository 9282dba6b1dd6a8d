#pragma once

#include <QString>

#include <optional>

// Asks the user for a document's password. The window program shows a modal
// dialog whose edit field masks the entry; tests answer with scripted texts.
class IPasswordPrompt {
public:
    virtual ~IPasswordPrompt() = default;

    // Shows caption and prompt with an empty field. The entered text (maybe
    // empty) on OK, nullopt on Cancel.
    virtual std::optional<QString> askPassword(const QString &caption, const QString &prompt) = 0;
};
