// The Language menu and the language switch of the main window.
#include "MainWindow.h"

#include "LanguageManager.h"
#include "LocalizedDialog.h"
#include "MainWindowCommands.h"
#include "MessageTable.h"
#include "PathUtils.h"
#include "PdfListModel.h"
#include "QtTranslation.h"
#include "StdBoxTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPointer>

void MainWindow::createLanguageMenu(const QString& startCode)
{
    LanguageManager& manager = langManager();
    manager.onLanguageChanged = [this](LanguageManager*) { applyLanguage(); };
    if (!manager.languageCode().isEmpty())
        applyLanguage();
    QMenu* languageMenu = m_commands->languageMenu();

    for (QAction* designed : languageMenu->actions()) {
        languageMenu->removeAction(designed);
        delete designed;
    }
    QStringList languages;
    manager.getAvailableLanguages(languages);
    QStringList codes;
    auto* group = new QActionGroup(languageMenu);
    for (const QString& language : languages) {
        QAction* item = languageMenu->addAction(getValuePart(language));
        item->setData(getKeyPart(language));
        item->setCheckable(true);
        group->addAction(item);
        codes.append(getKeyPart(language));
        connect(item, &QAction::triggered, this,
                [item] { langManager().setLanguageCode(item->data().toString()); });
    }
    manager.setLanguageCode(codes.contains(startCode) ? startCode : QStringLiteral("en"));
}

void MainWindow::applyLanguage()
{
    LanguageManager& manager = langManager();
    useQtTranslation(manager.languageCode());
    retranslateStdBoxTexts(manager);
    loadMessageTable(manager);
    // The keyed texts now live in the message table; the form texts stay for
    // windows prepared later.
    manager.clear(true, false);
    manager.applyTexts(this);
    setWindowTitle(TitleMsg);
    for (QAction* item : m_commands->languageMenu()->actions())
        item->setChecked(item->data().toString() == manager.languageCode());
    // Texts the list shows but does not keep ("All Pages") follow the language.
    m_files->refreshDisplay();
    // A window may close while an earlier one shows its warning box.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            sendLanguageChanged(window);
    }
}
