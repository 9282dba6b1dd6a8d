#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The paths of a --files-from list: one a line, or NUL-separated. Names are
// data: nothing is expanded or trimmed, only empty entries are dropped.
QStringList pathsFromList(const QByteArray &list, bool nulSeparated);

// All bytes of the file, or of standard input for "-"; none when unreadable.
std::optional<QByteArray> readWholeInput(const QString &fileName);
