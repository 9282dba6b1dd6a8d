#pragma once

#include <QChar>
#include <QString>

// Key filter of the destination box: a "/" or "\" typed right after another
// one is dropped. Looks at the end of the whole text, not at the caret.
bool acceptFolderKey(const QString &text, QChar key);

// A start folder with exactly one trailing "/"; the root stays "/".
QString normaliseStartFolder(const QString &path);

// Where Browse starts: the destination text when it names an existing
// folder, else the last conversion's folder, normalised.
QString browseStartFolder(const QString &destination, const QString &lastConvertFolder);
