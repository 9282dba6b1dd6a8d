/*
 * Finds the program's data folder by checking for known sub-folders first beside the executable,
 * then in an installed share folder, and gathers the shell's folders from the system.
 */
#include "ProgramFolders.h"

#include "PathUtils.h"

#include <QDir>
#include <QStandardPaths>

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
    // When neither place holds data, the executable's own folder is returned anyway, so the result
    // always names a folder.
    return addTrailingSlash(beside.absolutePath());
}

ShellPaths ShellPaths::fromSystem()
{
    // The documents folder is only named here: it is made when the user
    // agrees to convert into it.
    return {resolveProgramDataFolder(getAppPath()), getSpecialFolder(SpecialFolder::Config),
            addTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))};
}
