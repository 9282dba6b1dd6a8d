/*
 * Tests PasswordDialog::askPassword, which shows a modal prompt and returns the entered text on OK
 * or std::nullopt on Cancel. whenModalShown must be called before askPassword: its zero-delay
 * timer fires inside the modal event loop, finds the active modal dialog and runs the action on
 * it. The tests find the field and the label by object name and press the buttons through the
 * dialog's QDialogButtonBox.
 */
#include "PasswordDialog.h"

#include <QtTest>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// Runs action on the modal dialog as soon as it is shown.
void whenModalShown(std::function<void(QDialog *)> action)
{
    // The timer fires only once askPassword's loop processes events, and by then the prompt is the
    // active modal widget.
    QTimer::singleShot(0, [action = std::move(action)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}

void press(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    // Uses the first QDialogButtonBox found under the dialog.
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}

} // namespace

class PasswordDialogTest : public QObject {
    Q_OBJECT
private slots:
    void okReturnsTheMaskedEntry();
    void cancelReturnsNothing();
    void fieldStartsEmptyAtEveryQuestion();
};

void PasswordDialogTest::okReturnsTheMaskedEntry()
{
    QWidget parent;
    PasswordDialog prompt(&parent);
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString caption;
    QString promptLine;
    whenModalShown([&](QDialog *dialog) {
        caption = dialog->windowTitle();
        promptLine = dialog->findChild<QLabel *>(QStringLiteral("lbl_prompt"))->text();
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("edt_password"));
        echo = field->echoMode();
        // Text with a space and a brace must come back unchanged, and the prompt line is compared
        // as the raw string, tags included.
        QTest::keyClicks(field, QStringLiteral("s3 cr}t"));
        press(dialog, QDialogButtonBox::Ok);
    });
    const std::optional<QString> entry =
        prompt.askPassword(QStringLiteral("Password"), QStringLiteral("Enter the password of <b>a</b>.pdf"));
    QCOMPARE(entry, std::optional<QString>(QStringLiteral("s3 cr}t")));
    QCOMPARE(echo, QLineEdit::Password);
    QCOMPARE(caption, QStringLiteral("Password"));
    QCOMPARE(promptLine, QStringLiteral("Enter the password of <b>a</b>.pdf"));
}

void PasswordDialogTest::cancelReturnsNothing()
{
    PasswordDialog prompt(nullptr);
    whenModalShown([](QDialog *dialog) {
        // Whatever was typed is discarded on Cancel.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("typed"));
        press(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(prompt.askPassword(QStringLiteral("Password"), QStringLiteral("x.pdf")), std::nullopt);
}

void PasswordDialogTest::fieldStartsEmptyAtEveryQuestion()
{
    PasswordDialog prompt(nullptr);
    whenModalShown([](QDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("first"));
        press(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(prompt.askPassword(QStringLiteral("Password"), QStringLiteral("x.pdf")));
    // The sentinel shows whether the second action ran at all.
    QString initial = QStringLiteral("(not shown)");
    whenModalShown([&](QDialog *dialog) {
        initial = dialog->findChild<QLineEdit *>()->text();
        press(dialog, QDialogButtonBox::Ok);
    });
    // The same prompt is reused, so its field must be cleared at each question; OK on an empty
    // field returns an empty string, not std::nullopt.
    QCOMPARE(prompt.askPassword(QStringLiteral("Password"), QStringLiteral("x.pdf")), std::optional<QString>(QString()));
    QCOMPARE(initial, QString());
}

QTEST_MAIN(PasswordDialogTest)
#include "tst_passworddialog.moc"
