#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// True when standard input is a terminal someone could type a password on.
bool canPromptForPassword();

// Shows prompt on stderr and reads one line from standard input with the
// echo off. nullopt when the entry is empty, input ends, or cancelFlag is
// set while waiting.
std::optional<QString> readPasswordFromTerminal(const QString &prompt, const int32_t &cancelFlag);
