/*
 * Rules of the destination folder box: a key filter against doubled separators, and the choice and
 * shape of the folder Browse opens at.
 */
#include "FolderPathInput.h"

#include "PathUtils.h"

#include <QFileInfo>

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

} // namespace

bool acceptFolderKey(const QString &text, QChar key)
{
    // Only a separator typed when the text already ends in one is refused; "/" and "\" count
    // alike, so "a/" refuses "\".
    return !(isSeparator(key) && !text.isEmpty() && isSeparator(text.back()));
}

QString normaliseStartFolder(const QString &path)
{
    const QString trimmed = removeTrailingSlashes(path);
    // When trimming leaves nothing, a path that began with "/" is taken for the root and anything
    // else gives an empty start folder.
    if (trimmed.isEmpty())
        return path.startsWith(u'/') ? QStringLiteral("/") : QString();
    return addTrailingSlash(trimmed);
}

QString browseStartFolder(const QString &destination, const QString &lastConvertFolder)
{
    // QFileInfo is asked only for a non-empty text; a text naming a file rather than a folder
    // falls back to the last folder.
    const bool destinationExists = !destination.isEmpty() && QFileInfo(destination).isDir();
    return normaliseStartFolder(destinationExists ? destination : lastConvertFolder);
}
