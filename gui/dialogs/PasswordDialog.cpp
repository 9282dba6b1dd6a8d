/*
 * Asks for a password for the IPasswordPrompt interface: askPassword creates a PasswordEntryDialog
 * under the stored parent, prepares caption and prompt, runs it modally and returns the typed
 * text, or no value when the user cancels.
 */
#include "PasswordDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

PasswordEntryDialog::PasswordEntryDialog(QWidget *parent)
    : QDialog(parent), lbl_prompt(new QLabel(this)), edt_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("PasswordPromptDialog"));
    lbl_prompt->setObjectName(QStringLiteral("lbl_prompt"));
    lbl_prompt->setTextFormat(Qt::PlainText); // a file name is not markup
    lbl_prompt->setWordWrap(true);
    edt_password->setObjectName(QStringLiteral("edt_password"));
    edt_password->setEchoMode(QLineEdit::Password);
    // The buddy link lets a mnemonic in the prompt move the focus to the password field.
    lbl_prompt->setBuddy(edt_password);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl_prompt);
    layout->addWidget(edt_password);
    layout->addWidget(buttons);
}

void PasswordEntryDialog::prepare(const QString &caption, const QString &prompt)
{
    setWindowTitle(caption);
    lbl_prompt->setText(prompt);
    // Clearing makes every question start with an empty field.
    edt_password->clear();
    edt_password->setFocus();
}

QString PasswordEntryDialog::Password() const
{
    return edt_password->text();
}

std::optional<QString> PasswordDialog::askPassword(const QString &caption, const QString &prompt)
{
    // Deleted right after its one use, so no typed text lingers in a hidden widget.
    const auto dialog = std::make_unique<PasswordEntryDialog>(m_parent.data());
    dialog->prepare(caption, prompt);
    // Cancel, Escape and closing the window all give no value, which callers can tell apart from
    // an empty password returned as an empty string.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->Password();
}
