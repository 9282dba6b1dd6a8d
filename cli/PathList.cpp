/*
 * Splits a path list on NUL or newline and decodes each entry as a file name; reads the whole list
 * from a file or from standard input.
 */
#include "PathList.h"

#include "CommandLine.h"
#include "PathUtils.h"

#include <QFile>

#include <cstdio>

QStringList pathsFromList(const QByteArray &list, bool nulSeparated)
{
    QStringList paths;
    // Repeated or trailing separators give empty entries, which are dropped: "a\n\nb\n" gives two
    // paths.
    for (const QByteArray &entry : list.split(nulSeparated ? '\0' : '\n')) {
        if (!entry.isEmpty())
            paths.append(decodeFileName(entry));
    }
    return paths;
}

std::optional<QByteArray> readWholeInput(const QString &fileName)
{
    QFile file(fileName);
    const bool opened = fileName == kStandardStream ? file.open(stdin, QIODevice::ReadOnly)
                                                    : file.open(QIODevice::ReadOnly);
    if (!opened)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error after opening gives none rather than a partial list.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
