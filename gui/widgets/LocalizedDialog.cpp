/*
 * Dialog base that handles the custom language-changed event by asking the language manager to
 * apply its texts, with a warning box when that fails.
 */
#include "LocalizedDialog.h"

#include "LanguageManager.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QPushButton>

void sendLanguageChanged(QObject* window)
{
    QEvent event(LanguageChangedEvent);
    // sendEvent delivers at once, so the texts are applied when it returns.
    QCoreApplication::sendEvent(window, &event);
}

LocalizedDialog::LocalizedDialog(QWidget* parent)
    : QDialog(parent)
{
}

QPushButton* LocalizedDialog::resultButton(const char* name, const QString& caption, int result, int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    // Height is fixed at 25 pixels; the caller gives the width.
    button->setFixedSize(width, 25);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

bool LocalizedDialog::event(QEvent* event)
{
    if (event->type() == LanguageChangedEvent) {
        languageChanged();
        // The event is consumed here and not passed on to QDialog.
        return true;
    }
    return QDialog::event(event);
}

void LocalizedDialog::languageChanged()
{
    LanguageManager& manager = langManager();
    // When applyTexts fails, the warning names the dialog's object name and its language section.
    if (manager.applyTexts(this))
        return;
    const QString text =
        languageWarningText(manager, objectName(), languageSection(*this));
    showMessageBox(this, windowTitle(), text, MessageKind::Warning, QMessageBox::Ok, QMessageBox::Ok);
}
