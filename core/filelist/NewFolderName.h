#pragma once

#include <QString>

#include <functional>

// The path of the folder that New Folder creates in parent: "New Folder",
// else the first free "New Folder(n)" for n = 1, 2, ... taken is asked per
// candidate path; any existing entry, a file included, takes a name.
QString newFolderPath(const QString &parent, const std::function<bool(const QString &path)> &taken);
