#pragma once

#include "IPasswordPrompt.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;

// The modal password dialog: caption, prompt line, a masked edit field and
// OK / Cancel. The entry is never shown in clear, logged or stored.
class PasswordEntryDialog : public QDialog {
    Q_OBJECT

public:
    explicit PasswordEntryDialog(QWidget *parent = nullptr);

    // Prepares caption and prompt and empties the field.
    void prepare(const QString &caption, const QString &prompt);
    QString Password() const;

private:
    QLabel *lbl_prompt;
    QLineEdit *edt_password;
};

// IPasswordPrompt for the window program: a fresh dialog per question, owned
// by parent for the time it is shown.
class PasswordDialog : public IPasswordPrompt {
public:
    explicit PasswordDialog(QWidget *parent) : m_parent(parent) {}

    std::optional<QString> askPassword(const QString &caption, const QString &prompt) override;

private:
    QPointer<QWidget> m_parent;
};
