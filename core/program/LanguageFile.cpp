/*
 * Turns language file text into a LanguageFile: parseLanguageText walks the lines while tracking
 * the current section, and addLine routes each key/value pair to the display name, the message
 * table or a form class's text list. readLanguageFile adds reading and strict UTF-8 decoding, and
 * parseLanguageFileName checks the file name pattern.
 */
#include "LanguageFile.h"

#include "WholeFile.h"

#include <QStringDecoder>
#include <QStringList>

namespace {

const QString kLanguageSection = QStringLiteral("Language");
const QString kMessagesSection = QStringLiteral("Messages");

// Only "\n" and "\\" are escapes; any other backslash, including a trailing one, is kept as is, so
// "a\tb" stays four characters.
QString unescape(const QString& value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(i + 1);
            if (next == QLatin1Char('n')) {
                result += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                result += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

void addLine(LanguageFile& file, const QString& section, const QString& key, const QString& value)
{
    if (section == kLanguageSection) {
        if (key == QLatin1String("Name"))
            file.name = value;
        return;
    }
    if (section == kMessagesSection) {
        file.messages.insert(key, value);
        return;
    }
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    // A form key needs text on both sides of its first dot: ".Caption" and "Button." are dropped,
    // while "Panel.Font.Size" splits into "Panel" and "Font.Size".
    if (dot <= 0 || dot == key.size() - 1)
        return;
    file.formTexts[section].append({key.left(dot), key.mid(dot + 1), value});
}

} // namespace

std::optional<LanguageFileName> parseLanguageFileName(const QString& fileName)
{
    const QStringList parts = fileName.split(QLatin1Char('.'));
    // For "Main.de.lng" the parts are Main, de and lng, giving code "de"; "de.lng" has only two
    // parts and is refused, and "x..lng" fails on its empty code.
    if (parts.size() < 3 || parts.last() != QLatin1String("lng"))
        return std::nullopt;
    const QString code = parts.at(parts.size() - 2);
    if (code.isEmpty())
        return std::nullopt;
    return LanguageFileName{code};
}

LanguageFile parseLanguageText(const QString& text)
{
    LanguageFile file;
    QString section;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Key/value lines before the first section header are skipped, as is a line whose first
        // character is "=".
        if (equals <= 0 || section.isEmpty())
            continue;
        // The value is kept whole: a message may start or end with a blank
        // because the program joins it with a number or an address.
        addLine(file, section, line.left(equals).trimmed(), unescape(line.mid(equals + 1)));
    }
    return file;
}

std::optional<LanguageFile> readLanguageFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(*bytes);
    // Any invalid UTF-8 rejects the whole file rather than replacing the bad bytes.
    if (decoder.hasError())
        return std::nullopt;
    return parseLanguageText(text);
}
