#pragma once

#include "UnitProgramFolders.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class TForm2;

// A throw-away copy of the program's data folders and a private settings
// location, so a test starts the main window as a user would without
// touching the build tree or the real user's configuration.
class TProgramFolderFixture
{
public:
    TProgramFolderFixture();

    [[nodiscard]] const TShellPaths& Paths() const { return FPaths; }
    [[nodiscard]] QString ProgramFile(const QString& relativePath) const;
    [[nodiscard]] QString SettingsFile(const QString& programName = QStringLiteral("Norvane PDF to Text Converter")) const;

    void Remove(const QString& relativePath) const;
    void Write(const QString& relativePath, const QByteArray& contents) const;

    // Points the language manager at this folder and creates the main window.
    [[nodiscard]] std::unique_ptr<TForm2> Start() const;

private:
    QTemporaryDir FDir;
    TShellPaths FPaths;
};
