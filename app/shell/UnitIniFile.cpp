/*
 * Holds an INI file in memory as ordered sections of key=value entries. Load replaces everything
 * with the file's contents. Reads and writes match section and key names case-insensitively and
 * change only memory. Save rewrites the whole file atomically, so changes are lost unless Save
 * runs before the next Load.
 */
#include "UnitIniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Longest string value that is read back, as the profile functions did.
constexpr qsizetype kMaxValueLength = 2047;

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// For example, " 0x1F " gives 31, "12" gives 12, and "1.5" or "-0x1" give nullopt.
std::optional<qlonglong> ParseIniInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    qlonglong value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = trimmed.mid(2).toLongLong(&ok, 16);
    else
        value = trimmed.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

TNVIniFile::TNVIniFile(QString path)
    : FPath(std::move(path))
{
}

void TNVIniFile::Load()
{
    // Memory is cleared even when the file cannot be opened, so a missing file loads as empty.
    FSections.clear();
    QFile file(FPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    QString line;
    TSection* current = nullptr;
    while (stream.readLineInto(&line)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // A section name seen again reuses the existing section through SectionFor, so
            // repeated sections merge. current stays valid because FSections grows only in
            // SectionFor, and current is reset from its result.
            current = &SectionFor(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        // Skips lines before the first section, lines without "=", lines with an empty key and ";"
        // comment lines. Comments are not kept and do not survive Save.
        if (current == nullptr || equals <= 0 || trimmed.startsWith(QLatin1Char(';')))
            continue;
        const QString key = trimmed.left(equals).trimmed();
        const QString value = trimmed.mid(equals + 1).trimmed();
        // The first occurrence of a key wins, as with the profile functions.
        if (!Find(current->name, key))
            current->entries.append({key, value});
    }
}

bool TNVIniFile::Save() const
{
    QSaveFile file(FPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    for (const TSection& section : FSections) {
        stream << '[' << section.name << "]\n";
        for (const TEntry& entry : section.entries)
            stream << entry.key << '=' << entry.value << '\n';
    }
    stream.flush();
    // commit replaces the file only when every write succeeded. Otherwise the old file stays
    // untouched.
    return stream.status() == QTextStream::Ok && file.commit();
}

std::optional<QString> TNVIniFile::Find(const QString& section, const QString& key) const
{
    for (const TSection& candidate : FSections) {
        if (!SameName(candidate.name, section))
            continue;
        for (const TEntry& entry : candidate.entries) {
            if (SameName(entry.key, key))
                return entry.value;
        }
    }
    return std::nullopt;
}

TNVIniFile::TSection& TNVIniFile::SectionFor(const QString& section)
{
    for (TSection& candidate : FSections) {
        if (SameName(candidate.name, section))
            return candidate;
    }
    // The returned reference is good only until FSections grows again.
    FSections.append({section, {}});
    return FSections.last();
}

QString TNVIniFile::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const
{
    // The cap applies to the default value too.
    return Find(section, key).value_or(defaultValue).left(kMaxValueLength);
}

bool TNVIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    const std::optional<QString> text = Find(section, key);
    if (!text)
        return defaultValue;
    const std::optional<qlonglong> number = ParseIniInteger(*text);
    // For example, "0x0" reads as false, "2" as true, and "yes" gives the default.
    return number ? *number != 0 : defaultValue;
}

void TNVIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    TSection& target = SectionFor(section);
    for (TEntry& entry : target.entries) {
        // An update keeps the key's stored spelling and its position.
        if (SameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    target.entries.append({key, value});
}

void TNVIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    // These are stored as "1" and "0", which ReadBool parses back as integers.
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
