/*
 * Text helpers for paths and key=value lines, plus a folder check that probes writability with a
 * real file and a mapping from special-folder numbers to standard locations.
 */
#include "UnitUtility.h"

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
    // Codes 0 to 32 cover the control characters and the space.
    return c.unicode() <= 32;
}

// Trims characters with codes up to 32 at both ends (QString::trimmed would
// also take other Unicode white space, which may be part of a folder name).
QString trimControlAndBlanks(const QString &text)
{
    // For example, " \tC:\\x \n" becomes "C:\\x".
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
    // Appends "0" until no entry has the name, so the probe never opens an existing file.
    while (QFileInfo::exists(name))
        name += u'0';
    return name;
}

std::optional<QStandardPaths::StandardLocation> locationFor(int csidl)
{
    switch (csidl) {
    case CSIDL_APPDATA:
        return QStandardPaths::GenericConfigLocation;
    case CSIDL_PERSONAL:
        return QStandardPaths::DocumentsLocation;
    case CSIDL_MYPICTURES:
        return QStandardPaths::PicturesLocation;
    default:
        return std::nullopt;
    }
}

} // namespace

QString AddTrailingSlash(const QString &text)
{
    // An empty text stays empty rather than becoming "/", which would name the root.
    if (text.isEmpty() || isSeparator(text.back()))
        return text;
    return text + u'/';
}

QString RemoveTrailingSlashes(const QString &text)
{
    qsizetype length = text.size();
    // For example, "a//\\" becomes "a", and "/" becomes empty.
    while (length > 0 && isSeparator(text.at(length - 1)))
        --length;
    return text.left(length);
}

QString ExtractNameNoExt(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    qsizetype start = dot;
    // Walks back from the last dot to the separator before it. For example, "C:\\a\\b.tar.gz"
    // gives "b.tar".
    while (start > 0 && !isSeparator(path.at(start - 1)))
        --start;
    return path.mid(start, dot - start);
}

int GetFolderState(const QString &text)
{
    const QString folder = trimControlAndBlanks(text);
    if (folder.isEmpty())
        return FolderStateEmpty;
    if (!QFileInfo(folder).isDir())
        return FolderStateMissing;
    QFile probe(unusedProbeName(folder));
    // NewOnly makes the open fail if the name exists. Any failure to create the file counts as
    // read-only.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FolderStateReadOnly;
    probe.close();
    probe.remove();
    return FolderStateWritable;
}

bool CreateFolderPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    // The mkpath result is not used. Whether a folder exists afterwards decides the result.
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

QString GetKeyPart(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? line : line.left(equals);
}

QString GetValuePart(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.mid(equals + 1);
}

QString GetAppPath()
{
    return AddTrailingSlash(QCoreApplication::applicationDirPath());
}

QString GetSpecialFolder(int csidl)
{
    const auto location = locationFor(csidl);
    if (!location)
        return {};
    // writableLocation can be empty when the platform has no such location.
    const QString folder = QStandardPaths::writableLocation(*location);
    if (folder.isEmpty() || !CreateFolderPath(folder))
        return {};
    return AddTrailingSlash(folder);
}
