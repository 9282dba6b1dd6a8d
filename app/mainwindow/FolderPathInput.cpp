/*
 * Helpers for the destination-folder field: a key rule that refuses a second separator in a row,
 * and the choice and normalising of the folder a browse dialog starts in.
 */
#include "FolderPathInput.h"

#include "UnitUtility.h"

#include <QFileInfo>

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

} // namespace

bool AcceptFolderKey(const QString &text, QChar key)
{
    // Refused only when both the key and the last character are '/' or '\'; "C:\" followed by "/"
    // is refused.
    return !(isSeparator(key) && !text.isEmpty() && isSeparator(text.back()));
}

QString NormaliseStartFolder(const QString &path)
{
    const QString trimmed = RemoveTrailingSlashes(path);
    // When trimming leaves nothing, a path starting with '/' becomes the root "/", and anything
    // else gives an empty string.
    if (trimmed.isEmpty())
        return path.startsWith(u'/') ? QStringLiteral("/") : QString();
    return AddTrailingSlash(trimmed);
}

QString BrowseStartFolder(const QString &destination, const QString &lastConvertFolder)
{
    // A destination that is empty or not an existing folder falls back to the last conversion
    // folder.
    const bool destinationExists = !destination.isEmpty() && QFileInfo(destination).isDir();
    return NormaliseStartFolder(destinationExists ? destination : lastConvertFolder);
}
