#include "Recognition.h"

#include <QRegularExpression>

QByteArray Recognition::openOptions() const
{
    static const char *const modeNames[] = {"never", "auto", "always"};
    QByteArray options = QByteArrayLiteral("ocr=") + modeNames[static_cast<int>(mode)];
    if (!languages.isEmpty())
        options += " ocrlanguages={" + languages.toLatin1() + '}';
    return options;
}

std::optional<RecognitionMode> recognitionModeFrom(const QString &text)
{
    if (text == u"never")
        return RecognitionMode::Never;
    if (text == u"auto")
        return RecognitionMode::Auto;
    if (text == u"always")
        return RecognitionMode::Always;
    return std::nullopt;
}

bool isLanguageList(const QString &text)
{
    static const QRegularExpression list(QStringLiteral("^[A-Za-z0-9_]+(\\+[A-Za-z0-9_]+)*$"));
    return list.match(text).hasMatch();
}
