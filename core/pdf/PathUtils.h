#pragma once

#include <QString>

// Path and text helpers shared by the window program. The pure text helpers
// accept both "\" and "/" as separators; code that builds a path appends "/".

// File names are bytes on Linux and need not be UTF-8. These turn them into
// text and back without loss: valid UTF-8 is decoded as such, and every
// other byte becomes a lone surrogate U+DC80..U+DCFF that stands for it.
// Qt's own file functions would replace such bytes, so paths that may hold
// them reach the system through encodeFileName only.
QString decodeFileName(const QByteArray &name);
QByteArray encodeFileName(const QString &name);

// What a path names, links followed.
enum class PathKind { Missing, File, Folder, Other };
PathKind pathKind(const QString &path);

// Whether anything, even a dangling link, stands at path.
bool pathExists(const QString &path);

// The absolute path without links, "." or ".."; empty when it does not exist.
QString canonicalPath(const QString &path);

// The per-user folders the program asks for, mapped to standard locations.
enum class SpecialFolder {
    Documents, // the user's documents
    Config,    // per-user configuration
    Pictures,  // the user's pictures
};

// Results of getFolderState.
inline constexpr int FolderStateEmpty = 0;      // the text is blank
inline constexpr int FolderStateWritable = 1;   // a folder a file can be created in
inline constexpr int FolderStateReadOnly = 2;   // a folder creating a file fails in
inline constexpr int FolderStateMissing = 3;    // not an existing folder

// text + "/", unless text is empty or already ends with "\" or "/".
QString addTrailingSlash(const QString &text);

// text without every "\" and "/" at its end.
QString removeTrailingSlashes(const QString &text);

// The characters before the last "." back to the nearest "\" or "/";
// empty when the text holds no ".".
QString extractNameNoExt(const QString &path);

// One of the FolderState values above. Probes writability by creating and
// deleting a file, because permission bits alone do not tell (ACLs,
// read-only mounts).
int getFolderState(const QString &text);

// Creates every missing folder of path; true when the whole path exists as a
// folder afterwards. Folders created before a failure stay.
bool createFolderPath(const QString &path);

// The characters before the first "=" (the whole line when there is none).
QString getKeyPart(const QString &line);

// The characters after the first "=" (empty when there is none).
QString getValuePart(const QString &line);

// The folder of the running executable, with a trailing "/".
// Needs a QCoreApplication instance.
QString getAppPath();

// The folder for one of the special folders above, created when missing, with
// a trailing "/"; empty for an unknown number or when there is no location.
QString getSpecialFolder(SpecialFolder folder);
