#pragma once

#include <QString>

class LanguageManager;

enum class MessageKind { Warning, Error, Information, Confirmation };

// Titles and button captions of the standard message boxes, taken from the
// active language by the "lng_Msg..." keys, with the usual texts as defaults.
struct StdBoxTexts
{
    QString warning = QStringLiteral("Warning");
    QString error = QStringLiteral("Error");
    QString information = QStringLiteral("Information");
    QString confirm = QStringLiteral("Confirm");
    QString yes = QStringLiteral("&Yes");
    QString no = QStringLiteral("&No");
    QString ok = QStringLiteral("OK");
    QString cancel = QStringLiteral("Cancel");

    [[nodiscard]] QString Title(MessageKind type) const;
};

// The texts every message box of the program uses.
StdBoxTexts& stdBoxTexts();

// Reloads stdBoxTexts() from the active language.
void retranslateStdBoxTexts(const LanguageManager& manager);
