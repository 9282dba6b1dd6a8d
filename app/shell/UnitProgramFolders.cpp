/*
 * Decides where the program's data folders lie: beside the executable when "data", "Langs" or
 * "skin" is there, else in the shared install folder reached through "../share", else beside the
 * executable anyway. The result always ends in a slash.
 */
#include "UnitProgramFolders.h"

#include "UnitUtility.h"

#include <QDir>

namespace {

bool HoldsProgramData(const QDir& folder)
{
    return folder.exists(QStringLiteral("data")) || folder.exists(QStringLiteral("Langs"))
           || folder.exists(QStringLiteral("skin"));
}

} // namespace

QString ResolveProgramDataFolder(const QString& executableFolder)
{
    const QDir beside(executableFolder);
    if (HoldsProgramData(beside))
        return AddTrailingSlash(beside.absolutePath());
    const QDir installed(beside.absoluteFilePath(QStringLiteral("../share/norvane-pdf2txt")));
    // The folder exists when a marker was found in it, so canonicalPath resolves the ".." and
    // links instead of giving an empty string.
    if (HoldsProgramData(installed))
        return AddTrailingSlash(installed.canonicalPath());
    return AddTrailingSlash(beside.absolutePath());
}

TShellPaths TShellPaths::FromSystem()
{
    return {ResolveProgramDataFolder(GetAppPath()), GetSpecialFolder(CSIDL_APPDATA),
            AddTrailingSlash(GetSpecialFolder(CSIDL_PERSONAL))};
}
