#pragma once

#include <QString>

// Path and text helpers shared by the window program. The pure text helpers
// accept both "\" and "/" as separators; code that builds a path appends "/".

// Special-folder numbers the program asks for, mapped to standard locations.
inline constexpr int CSIDL_PERSONAL = 0x05;   // the user's documents
inline constexpr int CSIDL_APPDATA = 0x1A;    // per-user configuration
inline constexpr int CSIDL_MYPICTURES = 0x27; // the user's pictures

// Results of GetFolderState.
inline constexpr int FolderStateEmpty = 0;      // the text is blank
inline constexpr int FolderStateWritable = 1;   // a folder a file can be created in
inline constexpr int FolderStateReadOnly = 2;   // a folder creating a file fails in
inline constexpr int FolderStateMissing = 3;    // not an existing folder

// text + "/", unless text is empty or already ends with "\" or "/".
QString AddTrailingSlash(const QString &text);

// text without every "\" and "/" at its end.
QString RemoveTrailingSlashes(const QString &text);

// The characters before the last "." back to the nearest "\" or "/";
// empty when the text holds no ".".
QString ExtractNameNoExt(const QString &path);

// One of the FolderState values above. Probes writability by creating and
// deleting a file, because permission bits alone do not tell (ACLs,
// read-only mounts).
int GetFolderState(const QString &text);

// Creates every missing folder of path; true when the whole path exists as a
// folder afterwards. Folders created before a failure stay.
bool CreateFolderPath(const QString &path);

// The characters before the first "=" (the whole line when there is none).
QString GetKeyPart(const QString &line);

// The characters after the first "=" (empty when there is none).
QString GetValuePart(const QString &line);

// The folder of the running executable, with a trailing "/".
// Needs a QCoreApplication instance.
QString GetAppPath();

// The folder for one of the CSIDL numbers above, created when missing, with
// a trailing "/"; empty for an unknown number or when there is no location.
QString GetSpecialFolder(int csidl);
