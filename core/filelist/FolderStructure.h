#pragma once

#include <QString>
#include <QStringList>

// Where a file found in an added folder sits below it, so that its text can
// go to the same place below the destination.

// The added folder that holds path, the deepest when several do; empty
// when none does.
QString addedFolderOf(const QString& path, const QStringList& addedFolders);

// The folder of path relative to addedFolder ("sub/dir"); empty for a file
// directly in it, or when there is no added folder.
QString subfolderOf(const QString& path, const QString& addedFolder);
