/*
 * A base dialog that reapplies the active language's form texts to itself when it receives the
 * language-changed event, and shows a warning box when an entry cannot be applied.
 * SendLanguageChanged delivers that event synchronously. ResultButton makes fixed-size buttons
 * that close the dialog with a given result code.
 */
#include "UnitLocalizedDialog.h"

#include "UnitLanguageManager.h"
#include "UnitMessageBox.h"

#include <QCoreApplication>
#include <QPushButton>

void SendLanguageChanged(QObject* window)
{
    QEvent event(WM_LANGUAGECHANGED);
    QCoreApplication::sendEvent(window, &event);
}

TLocalizedDialog::TLocalizedDialog(QWidget* parent)
    : QDialog(parent)
{
}

QPushButton* TLocalizedDialog::ResultButton(const char* name, const QString& caption, int result, int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(width, 25);
    // done(result) ends exec() with that code, e.g. a result of 2 makes exec return 2.
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

bool TLocalizedDialog::event(QEvent* event)
{
    if (event->type() == WM_LANGUAGECHANGED) {
        WMLanguageChanged();
        // Returning true marks the event handled, so QDialog never sees the custom type.
        return true;
    }
    return QDialog::event(event);
}

void TLocalizedDialog::WMLanguageChanged()
{
    TLanguageManager& manager = LangManager();
    if (manager.LangVCL(this))
        return;
    const QString text =
        LanguageWarningText(manager, objectName(), QString::fromLatin1(metaObject()->className()));
    ShowMessageBox(this, windowTitle(), text, TMsgDlgType::mtWarning, QMessageBox::Ok, QMessageBox::Ok);
}
