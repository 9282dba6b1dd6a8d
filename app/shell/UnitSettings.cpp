/*
 * Maps TUserSettings to the settings INI file. The folder history goes to keys Folder0 onward in
 * the Folder section, and each other value sits in a section named like its key.
 * PrepareSettingsFile computes the path and makes the folder. ReadUserSettings and
 * WriteUserSettings each load the whole file, so a write keeps every section and key it does not
 * touch.
 */
#include "UnitSettings.h"

#include "UnitFolderHistory.h"
#include "UnitIniFile.h"
#include "UnitUtility.h"

#include <QFileInfo>

namespace {

const QString kFolderSection = QStringLiteral("Folder");
const QString kLastConvertFolder = QStringLiteral("LastConvertFolder");
const QString kLastSelFolder = QStringLiteral("LastSelFolder");
const QString kIsAlwaysShow = QStringLiteral("FIsAlwaysShow");
// Keys Folder0 .. Folder8 are read back; more than the history keeps, so an
// older file with nine entries still loads.
constexpr int kHighestFolderKey = 8;

QString FolderKey(int index)
{
    // FolderKey(3) gives "Folder3".
    return kFolderSection + QString::number(index);
}

} // namespace

QString SettingsFilePath(const QString& configBase, PProgramInfo programInfo)
{
    // A null programInfo falls back to the built-in program name.
    const QString name = programInfo ? programInfo->appName : QString::fromLatin1(kBuiltInProgramName);
    QString folder = AddTrailingSlash(configBase);
    // For base "/home/u/.config" and name "X" the path is "/home/u/.config/X/config/config.ini";
    // an empty name gives "/home/u/.config/config/config.ini".
    if (!name.isEmpty())
        folder += name + QLatin1Char('/');
    return folder + QStringLiteral("config/config.ini");
}

std::optional<QString> PrepareSettingsFile(const QString& configBase, PProgramInfo programInfo)
{
    const QString iniPath = SettingsFilePath(configBase, programInfo);
    const QString folder = QFileInfo(iniPath).path();
    if (!QFileInfo(folder).isDir())
        CreateFolderPath(folder);
    // The folder is checked again rather than relying on CreateFolderPath's result, so only an
    // existing folder yields a path.
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    return iniPath;
}

TUserSettings ReadUserSettings(const QString& iniPath)
{
    TNVIniFile ini(iniPath);
    ini.Load();
    TUserSettings settings;
    // From the highest key down, so that Folder0 ends on top.
    for (int index = kHighestFolderKey; index >= 0; --index)
        AddFolderToHistory(settings.folderHistory, ini.ReadString(kFolderSection, FolderKey(index), {}));
    settings.lastConvertFolder = ini.ReadString(kLastConvertFolder, kLastConvertFolder, {});
    settings.lastSelFolder = ini.ReadString(kLastSelFolder, kLastSelFolder, {});
    // A missing or unreadable value gives true.
    settings.isAlwaysShow = ini.ReadBool(kIsAlwaysShow, kIsAlwaysShow, true);
    return settings;
}

bool WriteUserSettings(const QString& iniPath, const TUserSettings& settings)
{
    TNVIniFile ini(iniPath);
    ini.Load();
    // Keys beyond the current history are left as they are in the file.
    for (int index = 0; index < settings.folderHistory.size(); ++index)
        ini.WriteString(kFolderSection, FolderKey(index), settings.folderHistory.at(index));
    ini.WriteString(kLastConvertFolder, kLastConvertFolder, settings.lastConvertFolder);
    ini.WriteString(kLastSelFolder, kLastSelFolder, settings.lastSelFolder);
    ini.WriteBool(kIsAlwaysShow, kIsAlwaysShow, settings.isAlwaysShow);
    return ini.Save();
}
