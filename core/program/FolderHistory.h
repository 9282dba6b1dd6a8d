#pragma once

#include <QStringList>

// Most destination folders the history keeps.
inline constexpr qsizetype kFolderHistoryLimit = 8;

// Puts a folder on top of the history, most recent first: an empty text is
// ignored, a folder already listed (letter case ignored) moves to the top with
// its own spelling, and the history keeps at most kFolderHistoryLimit entries.
void addFolderToHistory(QStringList& history, const QString& folder);
