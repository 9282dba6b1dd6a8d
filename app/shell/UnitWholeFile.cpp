/*
 * Reads a file's whole contents into memory, giving nullopt when it cannot be opened or a read
 * error occurs; an empty file gives an empty array.
 */
#include "UnitWholeFile.h"

#include <QFile>

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return contents;
}
