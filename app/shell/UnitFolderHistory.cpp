/*
 * Keeps a most-recent-first list of folders. A case-insensitive match is moved to the front with
 * its stored spelling, and the list is capped at kFolderHistoryLimit.
 */
#include "UnitFolderHistory.h"

namespace {

qsizetype IndexIgnoringCase(const QStringList& history, const QString& folder)
{
    for (qsizetype index = 0; index < history.size(); ++index) {
        if (history.at(index).compare(folder, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

} // namespace

void AddFolderToHistory(QStringList& history, const QString& folder)
{
    if (folder.isEmpty())
        return;
    const qsizetype existing = IndexIgnoringCase(history, folder);
    if (existing >= 0)
        history.move(existing, 0);
    else
        history.prepend(folder);
    // When a folder is prepended to a full list, the oldest entry is dropped.
    while (history.size() > kFolderHistoryLimit)
        history.removeLast();
}
