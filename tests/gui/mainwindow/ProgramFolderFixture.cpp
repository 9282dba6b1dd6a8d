/*
 * Builds the temporary program folder a main-window test runs against. The constructor lays out
 * program, config and Documents folders under a QTemporaryDir and copies the source tree's data,
 * skin and Langs folders into the program folder, ending the run if a copy fails. Tests edit that
 * copy with write and remove, then call start, which points the language manager at it and creates
 * a MainWindow with these paths.
 */
#include "ProgramFolderFixture.h"

#include "LanguageManager.h"
#include "MainWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Recursive copy of files only, stopping with false at the first folder or file that cannot be
// made.
bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // From "/src/skin", the file "/src/skin/a/b.skn" becomes "a/b.skn", and the target becomes
        // to + "/a/b.skn".
        const QString target = to + QDir(from).relativeFilePath(source).prepend('/');
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

ProgramFolderFixture::ProgramFolderFixture()
{
    // Each folder path ends in '/', so callers append names directly.
    m_paths.programFolder = m_dir.filePath(QStringLiteral("program")) + '/';
    m_paths.configBase = m_dir.filePath(QStringLiteral("config")) + '/';
    m_paths.documentsFolder = m_dir.filePath(QStringLiteral("Documents")) + '/';
    for (const char* folder : {"data", "skin", "Langs"}) {
        const QString name = QString::fromLatin1(folder);
        if (!copyFolder(QStringLiteral(NV_SOURCE_DIR "/") + name, m_paths.programFolder + name))
            qFatal("cannot copy the program's %s folder", folder);
    }
}

QString ProgramFolderFixture::programFile(const QString& relativePath) const
{
    return m_paths.programFolder + relativePath;
}

QString ProgramFolderFixture::settingsFile(const QString& programName) const
{
    // For "Renamed" this gives configBase + "Renamed/config/config.ini".
    return m_paths.configBase + programName + QStringLiteral("/config/config.ini");
}

void ProgramFolderFixture::remove(const QString& relativePath) const
{
    // A file that is already missing is ignored; the result of QFile::remove is dropped.
    QFile::remove(programFile(relativePath));
}

void ProgramFolderFixture::write(const QString& relativePath, const QByteArray& contents) const
{
    const QString path = programFile(relativePath);
    // Parent folders are created first, so a file may go into a new subfolder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

std::unique_ptr<MainWindow> ProgramFolderFixture::start() const
{
    // Set before the window is built, so its languages load from this copy.
    langManager().setProgramFolder(m_paths.programFolder);
    return std::make_unique<MainWindow>(m_paths);
}
