/*
 * Turns a recognition mode and language list into getText open options, and parses both from text,
 * using the recognitionModeNames table of name and mode pairs.
 */
#include "Recognition.h"

#include <QRegularExpression>

#include <algorithm>

QByteArray Recognition::openOptions() const
{
    // The mode's name is found by its value, so languages "eng+deu" give "ocr=<name>
    // ocrlanguages={eng+deu}".
    const auto named = std::find_if(recognitionModeNames.begin(), recognitionModeNames.end(),
                                    [this](const auto &entry) { return entry.second == mode; });
    QByteArray options = QByteArrayLiteral("ocr=") + named->first;
    if (!languages.isEmpty())
        options += " ocrlanguages={" + languages.toLatin1() + '}';
    return options;
}

std::optional<RecognitionMode> recognitionModeFrom(const QString &text)
{
    for (const auto &[name, mode] : recognitionModeNames) {
        if (text == QLatin1String(name))
            return mode;
    }
    return std::nullopt;
}

bool isLanguageList(const QString &text)
{
    // One or more names of letters, digits and '_' joined by '+': "eng+deu" matches, "eng+" and ""
    // do not.
    static const QRegularExpression list(QStringLiteral("^[A-Za-z0-9_]+(\\+[A-Za-z0-9_]+)*$"));
    return list.match(text).hasMatch();
}
