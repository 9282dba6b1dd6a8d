#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A skin file is a UTF-8 Qt style sheet. It holds a skin when it decodes
// without error and has at least one rule block outside comments; anything
// else (empty, binary, plain text) holds none and leaves the current look.
std::optional<QString> skinStyleSheet(const QByteArray& fileContents);

// Reads a skin file; nullopt when it cannot be read or holds no skin.
std::optional<QString> readSkinFile(const QString& path);

// Told once when the default skin cannot be loaded at start-up.
QString skinLoadFailedText(const QString& path);
