/*
 * Picks the New Folder path by asking taken about each candidate in turn; with "New Folder" and
 * "New Folder(1)" taken, the result ends in "New Folder(2)".
 */
#include "NewFolderName.h"

QString newFolderPath(const QString &parent, const std::function<bool(const QString &path)> &taken)
{
    const QString base = parent.endsWith(u'/') ? parent : parent + u'/';
    QString candidate = base + QStringLiteral("New Folder");
    for (int n = 1; taken(candidate); ++n)
        candidate = base + QStringLiteral("New Folder(%1)").arg(n);
    return candidate;
}
