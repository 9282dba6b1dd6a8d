#pragma once

#include "ProgramFolders.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class MainWindow;

// A throw-away copy of the program's data folders and a private settings
// location, so a test starts the main window as a user would without
// touching the build tree or the real user's configuration.
class ProgramFolderFixture
{
public:
    ProgramFolderFixture();

    [[nodiscard]] const ShellPaths& paths() const { return m_paths; }
    [[nodiscard]] QString programFile(const QString& relativePath) const;
    [[nodiscard]] QString
    settingsFile(const QString& programName = QStringLiteral("Norvane PDF to Text Converter")) const;

    void remove(const QString& relativePath) const;
    void write(const QString& relativePath, const QByteArray& contents) const;

    // Points the language manager at this folder and creates the main window.
    [[nodiscard]] std::unique_ptr<MainWindow> start() const;

private:
    QTemporaryDir m_dir;
    ShellPaths m_paths;
};
