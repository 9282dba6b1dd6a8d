#pragma once

#include "UnitDataRecord.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program remembers between runs.
struct TUserSettings
{
    QStringList folderHistory; // most recent first
    QString lastConvertFolder;
    QString lastSelFolder;
    bool isAlwaysShow = true;
};

// <configBase>/<name>/config/config.ini, where the name is appName, or the
// built-in name without program data; an empty appName gives no name level.
QString SettingsFilePath(const QString& configBase, PProgramInfo programInfo);

// Makes the settings file's folder when missing; nullopt when that fails.
std::optional<QString> PrepareSettingsFile(const QString& configBase, PProgramInfo programInfo);

// Reads the settings; missing keys keep the defaults of TUserSettings.
TUserSettings ReadUserSettings(const QString& iniPath);

// Writes the settings; false when the file could not be written.
[[nodiscard]] bool WriteUserSettings(const QString& iniPath, const TUserSettings& settings);
