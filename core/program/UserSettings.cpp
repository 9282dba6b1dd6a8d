/*
 * Stores UserSettings in an INI file and restores them from it. prepareSettingsFile derives the
 * path and makes its folder, then readUserSettings and writeUserSettings use that path. Both load
 * the file before touching it, so a write keeps keys the struct does not cover. The folder history
 * sits in the "Folder" section as Folder0, Folder1 and so on. The last-used folders and the
 * always-show flag each sit in a section named after their own key.
 */
#include "UserSettings.h"

#include "FolderHistory.h"
#include "IniFile.h"
#include "PathUtils.h"

#include <QFileInfo>

namespace {

const QString kFolderSection = QStringLiteral("Folder");
const QString kLastConvertFolder = QStringLiteral("LastConvertFolder");
const QString kLastSelFolder = QStringLiteral("LastSelFolder");
const QString kIsAlwaysShow = QStringLiteral("FIsAlwaysShow");
const QString kOptionsSection = QStringLiteral("Options");
const QString kLanguage = QStringLiteral("Language");
const QString kSkin = QStringLiteral("Skin");
const QString kWritePageInfo = QStringLiteral("WritePageInfo");
const QString kEncoding = QStringLiteral("Encoding");
const QString kUtf16 = QStringLiteral("UTF-16");
const QString kUtf8 = QStringLiteral("UTF-8");
const QString kSaveInSameFolder = QStringLiteral("SaveInSameFolder");
const QString kKeepFolderStructure = QStringLiteral("KeepFolderStructure");
const QString kOcr = QStringLiteral("OCR");
const QString kOcrLanguage = QStringLiteral("OCRLanguage");
const QString kWindowSection = QStringLiteral("Window");
const QString kGeometry = QStringLiteral("Geometry");
// Keys Folder0 .. Folder8 are read back; more than the history keeps, so an
// older file with nine entries still loads.
constexpr int kHighestFolderKey = 8;

// folderKey(3) gives "Folder3", which is both the key name and, by prefix, tied to the section
// name.
QString folderKey(int index)
{
    return kFolderSection + QString::number(index);
}

} // namespace

QString settingsFilePath(const QString& configBase, ProgramInfoPtr programInfo)
{
    const QString name = programInfo ? programInfo->appName : QString::fromLatin1(kBuiltInProgramName);
    QString folder = addTrailingSlash(configBase);
    if (!name.isEmpty())
        folder += name + QLatin1Char('/');
    return folder + QStringLiteral("config/config.ini");
}

std::optional<QString> prepareSettingsFile(const QString& configBase, ProgramInfoPtr programInfo)
{
    const QString iniPath = settingsFilePath(configBase, programInfo);
    const QString folder = QFileInfo(iniPath).path();
    // The result of createFolderPath is not used; the second isDir check decides whether the
    // folder now exists.
    if (!QFileInfo(folder).isDir())
        createFolderPath(folder);
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    return iniPath;
}

UserSettings readUserSettings(const QString& iniPath)
{
    IniFile ini(iniPath);
    ini.load();
    UserSettings settings;
    // From the highest key down, so that Folder0 ends on top.
    for (int index = kHighestFolderKey; index >= 0; --index)
        addFolderToHistory(settings.folderHistory, ini.readString(kFolderSection, folderKey(index), {}));
    // The section and the key share one name here and for the next two values.
    settings.lastConvertFolder = ini.readString(kLastConvertFolder, kLastConvertFolder, {});
    settings.lastSelFolder = ini.readString(kLastSelFolder, kLastSelFolder, {});
    settings.isAlwaysShow = ini.readBool(kIsAlwaysShow, kIsAlwaysShow, true);
    settings.languageCode = ini.readString(kOptionsSection, kLanguage, {});
    settings.skinFile = ini.readString(kOptionsSection, kSkin, {});
    settings.pageMarkers = ini.readBool(kOptionsSection, kWritePageInfo, true);
    // Only "UTF-16", in any letter case, selects UTF-16. A missing key defaults to "UTF-8", and
    // any other text also gives UTF-8.
    settings.utf16 = ini.readString(kOptionsSection, kEncoding, kUtf8).compare(kUtf16, Qt::CaseInsensitive) == 0;
    settings.besideSources = ini.readBool(kOptionsSection, kSaveInSameFolder, false);
    settings.keepFolderStructure = ini.readBool(kOptionsSection, kKeepFolderStructure, false);
    settings.recogniseText = ini.readBool(kOptionsSection, kOcr, true);
    // The fallback is the struct's own default, "both".
    settings.ocrLanguage = ini.readString(kOptionsSection, kOcrLanguage, settings.ocrLanguage);
    // A missing key reads as an empty string and so gives an empty array, the never-saved state.
    settings.windowGeometry =
        QByteArray::fromBase64(ini.readString(kWindowSection, kGeometry, {}).toLatin1());
    return settings;
}

bool writeUserSettings(const QString& iniPath, const UserSettings& settings)
{
    IniFile ini(iniPath);
    ini.load();
    // Keys beyond the current history are left as they are in the file.
    for (int index = 0; index < settings.folderHistory.size(); ++index)
        ini.writeString(kFolderSection, folderKey(index), settings.folderHistory.at(index));
    ini.writeString(kLastConvertFolder, kLastConvertFolder, settings.lastConvertFolder);
    ini.writeString(kLastSelFolder, kLastSelFolder, settings.lastSelFolder);
    ini.writeBool(kIsAlwaysShow, kIsAlwaysShow, settings.isAlwaysShow);
    ini.writeString(kOptionsSection, kLanguage, settings.languageCode);
    ini.writeString(kOptionsSection, kSkin, settings.skinFile);
    ini.writeBool(kOptionsSection, kWritePageInfo, settings.pageMarkers);
    ini.writeString(kOptionsSection, kEncoding, settings.utf16 ? kUtf16 : kUtf8);
    ini.writeBool(kOptionsSection, kSaveInSameFolder, settings.besideSources);
    ini.writeBool(kOptionsSection, kKeepFolderStructure, settings.keepFolderStructure);
    ini.writeBool(kOptionsSection, kOcr, settings.recogniseText);
    ini.writeString(kOptionsSection, kOcrLanguage, settings.ocrLanguage);
    ini.writeString(kWindowSection, kGeometry, QString::fromLatin1(settings.windowGeometry.toBase64()));
    // Only the outcome of save decides the result; the earlier load is not checked.
    return ini.save();
}
