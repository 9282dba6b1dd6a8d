#pragma once

#include <QByteArray>
#include <QString>

// The engine's open-option text for a password: "password={...}" in UTF-8.
// Braces and backslashes in the password are escaped, so a password may hold
// any character without changing what else the option list says.
QByteArray passwordOpenOption(const QString &password);
