#pragma once

#include <QString>

class TLanguageManager;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

// Titles and button captions of the standard message boxes, taken from the
// active language by the "lng_Msg..." keys, with the usual texts as defaults.
struct TStdBoxTexts
{
    QString warning = QStringLiteral("Warning");
    QString error = QStringLiteral("Error");
    QString information = QStringLiteral("Information");
    QString confirm = QStringLiteral("Confirm");
    QString yes = QStringLiteral("&Yes");
    QString no = QStringLiteral("&No");
    QString ok = QStringLiteral("OK");
    QString cancel = QStringLiteral("Cancel");

    [[nodiscard]] QString Title(TMsgDlgType type) const;
};

// The texts every message box of the program uses.
TStdBoxTexts& StdBoxTexts();

// Reloads StdBoxTexts() from the active language.
void RetranslateStdBoxTexts(const TLanguageManager& manager);
