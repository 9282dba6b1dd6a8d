#pragma once

#include <QList>
#include <QString>

#include <optional>

// A small INI file in the manner of the Windows profile functions: section
// and key names are compared without regard to letter case, keys and values
// are trimmed, and sections or keys the program does not know are kept.
class IniFile
{
public:
    explicit IniFile(QString path);

    // Reads the file; a missing file gives an empty one.
    void load();
    // Writes the whole file at once; false when it could not be written.
    [[nodiscard]] bool save() const;

    [[nodiscard]] QString readString(const QString& section, const QString& key,
                                     const QString& defaultValue) const;
    // Integers are decimal, or hexadecimal after "0x"; other text counts as absent.
    [[nodiscard]] bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeBool(const QString& section, const QString& key, bool value);

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    [[nodiscard]] std::optional<QString> find(const QString& section, const QString& key) const;
    Section& sectionFor(const QString& section);

    QString m_path;
    QList<Section> m_sections;
};

// Parses the integer forms the settings file accepts; nullopt for other text.
std::optional<qlonglong> parseIniInteger(const QString& text);
