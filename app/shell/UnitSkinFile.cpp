/*
 * Reads and checks a skin file as a Qt style sheet. The bytes must be valid UTF-8 without NUL
 * characters and, once comments are removed, must hold at least one selector followed by a braced
 * block; otherwise the result is nullopt. SkinLoadFailedText is the message for a file that fails.
 */
#include "UnitSkinFile.h"

#include "UnitWholeFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Taken by value, so removing the comments leaves the caller's text intact.
bool HasRuleBlock(QString styleSheet)
{
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // "QWidget { color: red; }" matches; a bare "{ color: red; }" does not, and neither does a
    // rule that exists only inside a comment.
    static const QRegularExpression rule(QStringLiteral("[^{}\\s][^{}]*\\{[^{}]*\\}"));
    styleSheet.remove(comments);
    return rule.match(styleSheet).hasMatch();
}

} // namespace

std::optional<QString> SkinStyleSheet(const QByteArray& fileContents)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(fileContents);
    if (decoder.hasError() || text.contains(QChar::Null) || !HasRuleBlock(text))
        return std::nullopt;
    return text;
}

std::optional<QString> ReadSkinFile(const QString& path)
{
    const std::optional<QByteArray> contents = ReadWholeFile(path);
    if (!contents)
        return std::nullopt;
    return SkinStyleSheet(*contents);
}

QString SkinLoadFailedText(const QString& path)
{
    return QStringLiteral("Can't load skin file \"") + path
           + QStringLiteral("\".\nThe program runs with its plain look.");
}
