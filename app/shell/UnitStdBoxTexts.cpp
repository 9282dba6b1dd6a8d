/*
 * Keeps the one shared set of message-box titles and button captions and refreshes it from the
 * active language, falling back per key to the built-in text.
 */
#include "UnitStdBoxTexts.h"

#include "UnitLanguageManager.h"

QString TStdBoxTexts::Title(TMsgDlgType type) const
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return warning;
    case TMsgDlgType::mtError:
        return error;
    case TMsgDlgType::mtInformation:
        return information;
    case TMsgDlgType::mtConfirmation:
        return confirm;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

TStdBoxTexts& StdBoxTexts()
{
    static TStdBoxTexts texts;
    return texts;
}

void RetranslateStdBoxTexts(const TLanguageManager& manager)
{
    // A fresh default-built set supplies the fallbacks, so a key the new language lacks returns to
    // the built-in text instead of keeping the former language's text.
    const TStdBoxTexts defaults;
    TStdBoxTexts& texts = StdBoxTexts();
    texts.warning = manager.LangText(QStringLiteral("lng_MsgDlgWarning"), defaults.warning);
    texts.error = manager.LangText(QStringLiteral("lng_MsgDlgError"), defaults.error);
    texts.information = manager.LangText(QStringLiteral("lng_MsgDlgInformation"), defaults.information);
    texts.confirm = manager.LangText(QStringLiteral("lng_MsgDlgConfirm"), defaults.confirm);
    texts.yes = manager.LangText(QStringLiteral("lng_MsgBtnYes"), defaults.yes);
    texts.no = manager.LangText(QStringLiteral("lng_MsgBtnNo"), defaults.no);
    texts.ok = manager.LangText(QStringLiteral("lng_MsgBtnOK"), defaults.ok);
    texts.cancel = manager.LangText(QStringLiteral("lng_MsgBtnCancel"), defaults.cancel);
}
