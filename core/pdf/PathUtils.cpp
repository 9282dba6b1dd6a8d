#include "PathUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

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

// A file name inside folder that no entry holds yet.
QString unusedProbeName(const QString &folder)
{
    QString name = folder + QStringLiteral("/0.a@m0");
    while (QFileInfo::exists(name))
        name += u'0';
    return name;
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
    QFile probe(unusedProbeName(folder));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FolderStateReadOnly;
    probe.close();
    probe.remove();
    return FolderStateWritable;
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
