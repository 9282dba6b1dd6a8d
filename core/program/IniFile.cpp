/*
 * Keeps an INI file in memory as ordered sections of ordered key/value entries. load replaces them
 * from disk, reads look entries up through find, writes add missing sections and keys through
 * sectionFor, and save writes everything back in order. Writes stay in memory until save is
 * called.
 */
#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Longest string value that is read back, as the profile functions did.
constexpr qsizetype kMaxValueLength = 2047;

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// A "0x" prefix (either case) switches to base 16, so " 0x1F " gives 31; "12abc", an empty text or
// "0x" alone fail and give nullopt.
std::optional<qlonglong> parseIniInteger(const QString& text)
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

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

void IniFile::load()
{
    // Cleared first so that a missing or unreadable file leaves no stale sections behind.
    m_sections.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    QString line;
    Section* current = nullptr;
    while (stream.readLineInto(&line)) {
        const QString trimmed = line.trimmed();
        // A section header may repeat; sectionFor merges a repeated name (case ignored) into the
        // first section of that name.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            current = &sectionFor(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        // Lines before any section, lines without "=" or starting with it, and ";" comments are
        // dropped, so save does not write them back.
        if (current == nullptr || equals <= 0 || trimmed.startsWith(QLatin1Char(';')))
            continue;
        const QString key = trimmed.left(equals).trimmed();
        const QString value = trimmed.mid(equals + 1).trimmed();
        // The first occurrence of a key wins, as with the profile functions.
        if (!find(current->name, key))
            current->entries.append({key, value});
    }
}

bool IniFile::save() const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    for (const Section& section : m_sections) {
        stream << '[' << section.name << "]\n";
        for (const Entry& entry : section.entries)
            stream << entry.key << '=' << entry.value << '\n';
    }
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const
{
    for (const Section& candidate : m_sections) {
        if (!sameName(candidate.name, section))
            continue;
        for (const Entry& entry : candidate.entries) {
            if (sameName(entry.key, key))
                return entry.value;
        }
    }
    return std::nullopt;
}

IniFile::Section& IniFile::sectionFor(const QString& section)
{
    for (Section& candidate : m_sections) {
        if (sameName(candidate.name, section))
            return candidate;
    }
    m_sections.append({section, {}});
    return m_sections.last();
}

QString IniFile::readString(const QString& section, const QString& key,
                               const QString& defaultValue) const
{
    return find(section, key).value_or(defaultValue).left(kMaxValueLength);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    const std::optional<QString> text = find(section, key);
    if (!text)
        return defaultValue;
    const std::optional<qlonglong> number = parseIniInteger(*text);
    // Any nonzero integer counts as true, so "0x10" reads as true, while "yes" is not an integer
    // and gives the default.
    return number ? *number != 0 : defaultValue;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Section& target = sectionFor(section);
    for (Entry& entry : target.entries) {
        if (sameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    target.entries.append({key, value});
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
