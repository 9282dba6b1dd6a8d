// The Language menu and the language switch of the main window.
#include "UnitLanguageManager.h"
#include "UnitLocalizedDialog.h"
#include "UnitPdf2TextMsg.h"
#include "UnitPdf2Txt.h"
#include "UnitQtTranslation.h"
#include "UnitStdBoxTexts.h"
#include "UnitUtility.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

void TForm2::CreateLanguageMenu()
{
    TLanguageManager& manager = LangManager();
    manager.fOnLanguageChanged = [this](TLanguageManager*) { LanguageChanged(); };
    if (!manager.LanguageCode().isEmpty())
        LanguageChanged();

    for (QAction* designed : Language1->actions()) {
        Language1->removeAction(designed);
        delete designed;
    }
    QStringList languages;
    manager.GetAvailableLanguages(languages);
    for (const QString& language : languages) {
        QAction* item = Language1->addAction(GetValuePart(language));
        item->setData(GetKeyPart(language));
        connect(item, &QAction::triggered, this, [this, item] { LanguageItemClick(item); });
    }
    manager.SetLanguageCode(QStringLiteral("en"));
}

void TForm2::LanguageItemClick(QAction* Sender)
{
    if (Sender != nullptr)
        LangManager().SetLanguageCode(Sender->data().toString());
}

void TForm2::LanguageChanged()
{
    TLanguageManager& manager = LangManager();
    UseQtTranslation(manager.LanguageCode());
    RetranslateStdBoxTexts(manager);
    LoadMessageTable(manager);
    // The keyed texts now live in the message table; the form texts stay for
    // windows prepared later.
    manager.Clear(true, false);
    manager.LangVCL(this);
    setWindowTitle(TitleMsg);
    // A window may close while an earlier one shows its warning box.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            SendLanguageChanged(window);
    }
}
