#pragma once

#include <QString>

// Where the program's data folders (data, skin, Langs) lie: beside the
// executable in the build tree, or under ../share/norvane-pdf2txt/ when
// installed. The result ends in "/".
QString resolveProgramDataFolder(const QString& executableFolder);

// The folders the shell works with; tests point them at temporary places.
struct ShellPaths
{
    QString programFolder;   // holds data/, skin/ and Langs/; ends in "/"
    QString configBase;      // the user's configuration folder (~/.config)
    QString documentsFolder; // fallback destination folder; ends in "/"

    static ShellPaths fromSystem();
};
