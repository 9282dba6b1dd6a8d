#include "PathUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include <stdlib.h>
#include <unistd.h>

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Trims characters with codes up to 32 at both ends (QString::trimmed would
// also take other Unicode white space, which may be part of a folder name).
QString trimControlAndBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isControlOrBlank(text.at(first)))
        ++first;
    while (last > first && isControlOrBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// Creating a file is the only sure test (ACLs, read-only mounts). mkstemp
// picks a name no other probe holds, so runs probing one folder at the same
// time never take each other's file for a refusal.
bool canCreateFileIn(const QString &folder)
{
    QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.nvpdf-probe-XXXXXX"));
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return false;
    close(descriptor);
    unlink(pattern.constData());
    return true;
}

QStandardPaths::StandardLocation locationFor(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Config:
        return QStandardPaths::GenericConfigLocation;
    case SpecialFolder::Documents:
        return QStandardPaths::DocumentsLocation;
    case SpecialFolder::Pictures:
        return QStandardPaths::PicturesLocation;
    }
    return QStandardPaths::GenericConfigLocation;
}

} // namespace

QString addTrailingSlash(const QString &text)
{
    if (text.isEmpty() || isSeparator(text.back()))
        return text;
    return text + u'/';
}

QString removeTrailingSlashes(const QString &text)
{
    qsizetype length = text.size();
    while (length > 0 && isSeparator(text.at(length - 1)))
        --length;
    return text.left(length);
}

QString extractNameNoExt(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    qsizetype start = dot;
    while (start > 0 && !isSeparator(path.at(start - 1)))
        --start;
    return path.mid(start, dot - start);
}

int getFolderState(const QString &text)
{
    const QString folder = trimControlAndBlanks(text);
    if (folder.isEmpty())
        return FolderStateEmpty;
    if (!QFileInfo(folder).isDir())
        return FolderStateMissing;
    return canCreateFileIn(folder) ? FolderStateWritable : FolderStateReadOnly;
}

bool createFolderPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

QString getKeyPart(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? line : line.left(equals);
}

QString getValuePart(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.mid(equals + 1);
}

QString getAppPath()
{
    return addTrailingSlash(QCoreApplication::applicationDirPath());
}

QString getSpecialFolder(SpecialFolder which)
{
    const QString folder = QStandardPaths::writableLocation(locationFor(which));
    if (folder.isEmpty() || !createFolderPath(folder))
        return {};
    return addTrailingSlash(folder);
}
