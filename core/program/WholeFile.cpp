/*
 * Reads a file into memory in one go and reports open or read failure as nullopt.
 */
#include "WholeFile.h"

#include <QFile>

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray contents = file.readAll();
    // A read error after a successful open still discards whatever partial data readAll returned.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return contents;
}
