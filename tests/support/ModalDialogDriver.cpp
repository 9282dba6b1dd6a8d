/*
 * Polls every 10 ms for the active modal widget and hands it the next queued action. The action
 * runs from a zero-delay single-shot timer, so poll returns before any exec() the action starts.
 * m_inHand stops a dialog from being answered twice while its action is pending or running.
 * Dialogs that appear with nothing queued are rejected and their text recorded.
 */
#include "ModalDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace {

QString describe(QWidget *dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        return box->text();
    return dialog->windowTitle();
}

} // namespace

ModalDialogDriver::ModalDialogDriver(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogDriver::poll);
    m_timer.start();
}

void ModalDialogDriver::enqueue(Action action)
{
    m_actions.push_back(std::move(action));
}

void ModalDialogDriver::answerMessageBox(QMessageBox::StandardButton button)
{
    // A dialog that is not a message box, or lacks that button, is rejected instead, so the exec()
    // under test still returns.
    enqueue([button](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box && box->button(button))
            box->button(button)->click();
        else if (auto *other = qobject_cast<QDialog *>(dialog))
            other->reject();
    });
}

void ModalDialogDriver::clickButton(const QString &objectName)
{
    enqueue([objectName](QWidget *dialog) {
        if (auto *button = dialog->findChild<QAbstractButton *>(objectName))
            button->click();
        else if (auto *other = qobject_cast<QDialog *>(dialog))
            other->reject();
    });
}

void ModalDialogDriver::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || m_inHand.contains(dialog))
        return;
    if (m_actions.empty()) {
        m_unexpected << describe(dialog);
        if (auto *unexpected = qobject_cast<QDialog *>(dialog))
            unexpected->reject();
        return;
    }
    m_answered << describe(dialog);
    Action action = std::move(m_actions.front());
    m_actions.pop_front();
    // Run from a timer of its own: a timer does not fire again while its own
    // handler runs, and an action may open a further modal dialog to answer.
    m_inHand.append(dialog);
    QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(dialog), action = std::move(action)] {
        if (dialog)
            action(dialog);
        // Entries whose widget has been destroyed are dropped as well, so dialogs that closed
        // never stay in the list.
        m_inHand.removeIf([&dialog](const QPointer<QWidget> &held) { return held.isNull() || held == dialog; });
    });
}
