#pragma once

#include "IPasswordPrompt.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;

// The modal password dialog: caption, prompt line, a masked edit field and
// OK / Cancel. The entry is never shown in clear, logged or stored.
class PasswordPromptDialog : public QDialog {
    Q_OBJECT

public:
    explicit PasswordPromptDialog(QWidget *parent = nullptr);

    // Prepares caption and prompt and empties the field.
    void Prepare(const QString &caption, const QString &prompt);
    QString Password() const;

private:
    QLabel *lbl_prompt;
    QLineEdit *edt_password;
};

// IPasswordPrompt for the window program: a fresh dialog per question, owned
// by parent for the time it is shown.
class PasswordPrompt : public IPasswordPrompt {
public:
    explicit PasswordPrompt(QWidget *parent) : FParent(parent) {}

    std::optional<QString> AskPassword(const QString &caption, const QString &prompt) override;

private:
    QPointer<QWidget> FParent;
};
