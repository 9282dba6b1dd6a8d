/*
 * Turns raw file bytes into a skin style sheet, or into nothing when they don't look like one.
 * readSkinFile reads the file through readWholeFile, then applies the same check as
 * skinStyleSheet.
 */
#include "SkinFile.h"

#include "WholeFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

bool hasRuleBlock(QString styleSheet)
{
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // A rule is a first character that is neither a brace nor whitespace, then a selector without
    // braces, then a brace block with no nested braces. "QLabel { color: red; }" matches; a bare
    // "{ }" does not.
    static const QRegularExpression rule(QStringLiteral("[^{}\\s][^{}]*\\{[^{}]*\\}"));
    // Comments go first, so a rule that is only commented out does not count as a skin.
    styleSheet.remove(comments);
    return rule.match(styleSheet).hasMatch();
}

} // namespace

std::optional<QString> skinStyleSheet(const QByteArray& fileContents)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(fileContents);
    // The null-character test rejects binary data that happens to decode as valid UTF-8.
    if (decoder.hasError() || text.contains(QChar::Null) || !hasRuleBlock(text))
        return std::nullopt;
    return text;
}

std::optional<QString> readSkinFile(const QString& path)
{
    const std::optional<QByteArray> contents = readWholeFile(path);
    if (!contents)
        return std::nullopt;
    return skinStyleSheet(*contents);
}

QString skinLoadFailedText(const QString& path)
{
    return QStringLiteral("Can't load skin file \"") + path
           + QStringLiteral("\".\nThe program runs with its plain look.");
}
