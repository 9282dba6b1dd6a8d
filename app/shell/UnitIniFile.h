#pragma once

#include <QList>
#include <QString>

#include <optional>

// A small INI file in the manner of the Windows profile functions: section
// and key names are compared without regard to letter case, keys and values
// are trimmed, and sections or keys the program does not know are kept.
class TNVIniFile
{
public:
    explicit TNVIniFile(QString path);

    // Reads the file; a missing file gives an empty one.
    void Load();
    // Writes the whole file at once; false when it could not be written.
    [[nodiscard]] bool Save() const;

    [[nodiscard]] QString ReadString(const QString& section, const QString& key,
                                     const QString& defaultValue) const;
    // Integers are decimal, or hexadecimal after "0x"; other text counts as absent.
    [[nodiscard]] bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteBool(const QString& section, const QString& key, bool value);

private:
    struct TEntry
    {
        QString key;
        QString value;
    };
    struct TSection
    {
        QString name;
        QList<TEntry> entries;
    };

    [[nodiscard]] std::optional<QString> Find(const QString& section, const QString& key) const;
    TSection& SectionFor(const QString& section);

    QString FPath;
    QList<TSection> FSections;
};

// Parses the integer forms the settings file accepts; nullopt for other text.
std::optional<qlonglong> ParseIniInteger(const QString& text);
