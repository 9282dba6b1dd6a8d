#include "GivenPassword.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A password is one short line; more than this is not a password file.
constexpr qint64 kMaxPasswordFileBytes = 4096;

GivenPassword fromFile(const QString &passwordFile)
{
    // Only a regular file: a device or a pipe could be read forever.
    if (!QFileInfo(passwordFile).isFile())
        return {std::nullopt, QStringLiteral("the password file %1 is not a regular file").arg(passwordFile)};
    QFile file(passwordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot read the password file %1: %2").arg(passwordFile, file.errorString())};
    QByteArray line = file.readLine(kMaxPasswordFileBytes + 1);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return {nonEmpty(QString::fromUtf8(line)), {}};
}

} // namespace

GivenPassword givenPassword(const QString &passwordFile)
{
    if (!passwordFile.isEmpty())
        return fromFile(passwordFile);
    return {nonEmpty(qEnvironmentVariable("NVPDF_PASSWORD")), {}};
}
