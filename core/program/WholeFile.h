#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole content of a file; nullopt when it cannot be opened or read.
std::optional<QByteArray> readWholeFile(const QString& path);
