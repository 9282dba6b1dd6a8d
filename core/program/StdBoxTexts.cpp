/*
 * Keeps one process-wide set of message box titles and captions. retranslateStdBoxTexts refills it
 * from a LanguageManager, and Title picks the title for a message kind.
 */
#include "StdBoxTexts.h"

#include "LanguageManager.h"

QString StdBoxTexts::Title(MessageKind type) const
{
    switch (type) {
    case MessageKind::Warning:
        return warning;
    case MessageKind::Error:
        return error;
    case MessageKind::Information:
        return information;
    case MessageKind::Confirmation:
        return confirm;
    }
    // Reached only for a value outside the four enumerators; it gives an empty title.
    return {};
}

StdBoxTexts& stdBoxTexts()
{
    // Function-local static shared by every caller; it holds the English defaults until the first
    // retranslation.
    static StdBoxTexts texts;
    return texts;
}

void retranslateStdBoxTexts(const LanguageManager& manager)
{
    // Defaults come from a freshly built StdBoxTexts, not from the current texts. A key the new
    // language lacks therefore falls back to English instead of keeping the previous language's
    // text.
    const StdBoxTexts defaults;
    StdBoxTexts& texts = stdBoxTexts();
    texts.warning = manager.langText(QStringLiteral("lng_MsgDlgWarning"), defaults.warning);
    texts.error = manager.langText(QStringLiteral("lng_MsgDlgError"), defaults.error);
    texts.information = manager.langText(QStringLiteral("lng_MsgDlgInformation"), defaults.information);
    texts.confirm = manager.langText(QStringLiteral("lng_MsgDlgConfirm"), defaults.confirm);
    texts.yes = manager.langText(QStringLiteral("lng_MsgBtnYes"), defaults.yes);
    texts.no = manager.langText(QStringLiteral("lng_MsgBtnNo"), defaults.no);
    texts.ok = manager.langText(QStringLiteral("lng_MsgBtnOK"), defaults.ok);
    texts.cancel = manager.langText(QStringLiteral("lng_MsgBtnCancel"), defaults.cancel);
}
