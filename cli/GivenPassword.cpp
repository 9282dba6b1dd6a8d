#include "GivenPassword.h"

#include <QFile>

namespace {

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

GivenPassword fromFile(const QString &passwordFile)
{
    QFile file(passwordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot read the password file %1: %2").arg(passwordFile, file.errorString())};
    QByteArray line = file.readLine();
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
