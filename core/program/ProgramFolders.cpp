#include "ProgramFolders.h"

#include "PathUtils.h"

#include <QDir>

namespace {

bool holdsProgramData(const QDir& folder)
{
    return folder.exists(QStringLiteral("data")) || folder.exists(QStringLiteral("Langs"))
           || folder.exists(QStringLiteral("skin"));
}

} // namespace

QString resolveProgramDataFolder(const QString& executableFolder)
{
    const QDir beside(executableFolder);
    if (holdsProgramData(beside))
        return addTrailingSlash(beside.absolutePath());
    const QDir installed(beside.absoluteFilePath(QStringLiteral("../share/norvane-pdf2txt")));
    if (holdsProgramData(installed))
        return addTrailingSlash(installed.canonicalPath());
    return addTrailingSlash(beside.absolutePath());
}

ShellPaths ShellPaths::fromSystem()
{
    return {resolveProgramDataFolder(getAppPath()), getSpecialFolder(SpecialFolder::Config),
            addTrailingSlash(getSpecialFolder(SpecialFolder::Documents))};
}
