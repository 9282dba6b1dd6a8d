/*
 * Maintains a most-recent-first list of folders: a case-insensitive match is moved to the front, a
 * new folder is prepended, and the tail is trimmed to the limit.
 */
#include "FolderHistory.h"

namespace {

qsizetype indexIgnoringCase(const QStringList& history, const QString& folder)
{
    for (qsizetype index = 0; index < history.size(); ++index) {
        if (history.at(index).compare(folder, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

} // namespace

void addFolderToHistory(QStringList& history, const QString& folder)
{
    if (folder.isEmpty())
        return;
    const qsizetype existing = indexIgnoringCase(history, folder);
    // move keeps the spelling already listed, so the caller's differing letter case is dropped.
    if (existing >= 0)
        history.move(existing, 0);
    else
        history.prepend(folder);
    while (history.size() > kFolderHistoryLimit)
        history.removeLast();
}
