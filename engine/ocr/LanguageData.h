#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tet {

// Where the installed recognition models live: the folders the Tesseract
// packages install into, newest first.
std::vector<std::string> installedModelFolders();

// The first of folders that holds a model (NAME.traineddata) for every one
// of languages; nullopt with *error naming the missing languages and the
// package that brings each.
std::optional<std::string> modelFolderFor(const std::vector<std::string> &languages,
                                          const std::vector<std::string> &folders, std::string *error);

} // namespace tet
