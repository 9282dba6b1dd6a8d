#pragma once

#include "ProgramInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the program remembers between runs.
struct UserSettings
{
    QStringList folderHistory; // most recent first
    QString lastConvertFolder;
    QString lastSelFolder;
    bool isAlwaysShow = true;

    // The window's choices, beside the folders.
    QString languageCode;       // empty: the program's default language
    QString skinFile;           // a file name in the skin folder; empty: the default skin
    bool pageMarkers = true;
    bool utf16 = false;
    bool besideSources = false;
    bool keepFolderStructure = false;
    bool recogniseText = true;  // OCR of pages without a text layer
    QString ocrLanguage = QStringLiteral("both"); // "eng", "chi_sim" or "both"
    QByteArray windowGeometry;  // as QWidget::saveGeometry() gives it; empty when never saved
};

// <configBase>/<name>/config/config.ini, where the name is appName, or the
// built-in name without program data; an empty appName gives no name level.
QString settingsFilePath(const QString& configBase, ProgramInfoPtr programInfo);

// Makes the settings file's folder when missing; nullopt when that fails.
std::optional<QString> prepareSettingsFile(const QString& configBase, ProgramInfoPtr programInfo);

// Reads the settings; missing keys keep the defaults of UserSettings.
UserSettings readUserSettings(const QString& iniPath);

// Writes the settings; false when the file could not be written.
[[nodiscard]] bool writeUserSettings(const QString& iniPath, const UserSettings& settings);
