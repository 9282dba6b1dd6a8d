/*
 * Finds which added folder a path sits under by comparing cleaned paths as text, then derives the
 * file's folder relative to that one.
 */
#include "FolderStructure.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isInside(const QString& path, const QString& folder)
{
    // The trailing "/" keeps "/data/ab/x" from counting as inside "/data/a"; the cleaned root "/"
    // would give "//", which is turned back into "/".
    const QString prefix = QDir::cleanPath(folder) + u'/';
    return QDir::cleanPath(path).startsWith(prefix == u"//" ? QStringLiteral("/") : prefix);
}

} // namespace

QString addedFolderOf(const QString& path, const QStringList& addedFolders)
{
    QString deepest;
    for (const QString& folder : addedFolders) {
        // Cleaned lengths are compared, so the longest holding folder, the deepest, wins; on equal
        // lengths the first one met stays.
        if (isInside(path, folder) && QDir::cleanPath(folder).size() > deepest.size())
            deepest = QDir::cleanPath(folder);
    }
    return deepest;
}

QString subfolderOf(const QString& path, const QString& addedFolder)
{
    if (addedFolder.isEmpty())
        return {};
    // QFileInfo::path drops the file name; relativeFilePath gives "." for the added folder itself,
    // which is mapped to empty.
    const QString relative = QDir(addedFolder).relativeFilePath(QFileInfo(path).path());
    return relative == u"." ? QString() : relative;
}
