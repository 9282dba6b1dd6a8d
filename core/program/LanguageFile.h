#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One form text: "objectName.property=value" in a form class's section.
struct FormTextEntry
{
    QString objectName;
    QString property;
    QString value;
};

// The contents of one language file (UTF-8, INI-like):
//   [Language]  Name=<display name>
//   [Messages]  <key>=<text>
//   [<form class>]  <objectName>.<property>=<text>
// Lines starting with ";" or "#" are comments. A value is everything after
// the "=", blanks included; "\n" in it stands for a line break and "\\" for
// a backslash.
struct LanguageFile
{
    QString name;
    QHash<QString, QString> messages;
    QHash<QString, QList<FormTextEntry>> formTexts; // by form class name, in file order
};

// A file found in the language folder: "<anything>.<code>.lng".
struct LanguageFileName
{
    QString code;
};

// Splits a language file name; nullopt when it is not one.
std::optional<LanguageFileName> parseLanguageFileName(const QString& fileName);

LanguageFile parseLanguageText(const QString& text);

// Reads and parses a file; nullopt when it cannot be read.
std::optional<LanguageFile> readLanguageFile(const QString& path);
