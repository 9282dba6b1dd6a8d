#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

// Answers modal dialogs from a polling timer, one queued action per dialog
// in the order they appear, so code under test runs exec() as it would for a
// user. Each action must close its dialog; it may open another modal dialog
// first, which the next queued action answers. A modal dialog that appears when no
// action is queued is rejected and recorded as unexpected, so a test fails
// instead of hanging.
class ModalDialogDriver : public QObject
{
public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalDialogDriver(QObject *parent = nullptr);

    void enqueue(Action action);

    // Queues a click on a message box's standard button.
    void answerMessageBox(QMessageBox::StandardButton button);

    // Queues a click on the dialog's child button of that objectName.
    void clickButton(const QString &objectName);

    [[nodiscard]] int pendingCount() const { return static_cast<int>(m_actions.size()); }

    // The message-box text (or window title) of every dialog answered, in order.
    [[nodiscard]] const QStringList &answeredTexts() const { return m_answered; }
    [[nodiscard]] const QStringList &unexpectedTexts() const { return m_unexpected; }

private:
    void poll();

    QTimer m_timer;
    std::deque<Action> m_actions;
    QStringList m_answered;
    QStringList m_unexpected;
    QList<QPointer<QWidget>> m_inHand; // dialogs whose action is under way
};
