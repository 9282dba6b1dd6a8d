#pragma once

#include <QString>

#include <optional>

// The password handed to the program without a prompt. Never a
// command-line value: the process list would show it.
struct GivenPassword {
    std::optional<QString> password; // none given when empty
    QString error;                   // the password file could not be read
};

// From passwordFile (its first line, without the line end) when one is
// named, else from the environment variable NVPDF_PASSWORD. An empty text
// counts as no password.
GivenPassword givenPassword(const QString &passwordFile);
