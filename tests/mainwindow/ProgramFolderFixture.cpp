/*
 * Builds a temporary program folder for tests by copying the source tree's data, skin and Langs
 * folders into it. The settings and documents folders sit beside it in the same temporary
 * directory. Paths end with a slash so callers can append relative names directly. Start points
 * the language manager at the copy before constructing the main window.
 */
#include "ProgramFolderFixture.h"

#include "UnitLanguageManager.h"
#include "UnitPdf2Txt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // For example, from/sub/x.dat gives the relative path sub/x.dat, which becomes
        // to/sub/x.dat.
        const QString target = to + QDir(from).relativeFilePath(source).prepend('/');
        // QFile::copy refuses to overwrite an existing target, so a target that already holds the
        // file counts as a failure and stops the copy.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

TProgramFolderFixture::TProgramFolderFixture()
{
    FPaths.programFolder = FDir.filePath(QStringLiteral("program")) + '/';
    FPaths.configBase = FDir.filePath(QStringLiteral("config")) + '/';
    FPaths.documentsFolder = FDir.filePath(QStringLiteral("Documents")) + '/';
    for (const char* folder : {"data", "skin", "Langs"}) {
        const QString name = QString::fromLatin1(folder);
        // A failed copy ends the whole process through qFatal.
        if (!CopyFolder(QStringLiteral(NV_SOURCE_DIR "/") + name, FPaths.programFolder + name))
            qFatal("cannot copy the program's %s folder", folder);
    }
}

QString TProgramFolderFixture::ProgramFile(const QString& relativePath) const
{
    return FPaths.programFolder + relativePath;
}

QString TProgramFolderFixture::SettingsFile(const QString& programName) const
{
    // For a program name N this gives config/N/config/config.ini under the temporary directory.
    return FPaths.configBase + programName + QStringLiteral("/config/config.ini");
}

void TProgramFolderFixture::Remove(const QString& relativePath) const
{
    QFile::remove(ProgramFile(relativePath));
}

void TProgramFolderFixture::Write(const QString& relativePath, const QByteArray& contents) const
{
    const QString path = ProgramFile(relativePath);
    // Missing parent folders are created first, so a write into a new subfolder also works.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write fails just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

std::unique_ptr<TForm2> TProgramFolderFixture::Start() const
{
    LangManager().SetProgramFolder(FPaths.programFolder);
    return std::make_unique<TForm2>(FPaths);
}
