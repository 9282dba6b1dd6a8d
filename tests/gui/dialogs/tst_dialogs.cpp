/*
 * Tests SameNameDialog and CompletionDialog through ModalDialogDriver, which runs each queued
 * action on a dialog once it is shown modally. The SameNameDialog tests map each button and the
 * Return and Escape keys to a showModal result, and check that the apply-to-all box resets at
 * every initialize. They also measure how setFileName fits a path into the file-name label: it
 * uses at most two lines joined by "\r\n" and puts "..." into the second line when the rest is too
 * wide. The CompletionDialog tests compare its full and short forms, and a close with no button
 * pressed.
 */
#include "ModalDialogDriver.h"
#include "OutputNaming.h"
#include "CompletionDialog.h"
#include "SameNameDialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void sameNameAnswers_data();
    void sameNameAnswers();
    void applyToAllStartsUncheckedAtEveryQuestion();
    void fileNameFitsTheLabel_data();
    void fileNameFitsTheLabel();
    void completionForms();
    void completionClosedIsNotYes();
};

void DialogsTest::sameNameAnswers_data()
{
    QTest::addColumn<QString>("button"); // object name, or a key
    QTest::addColumn<int>("result");
    QTest::newRow("rename") << "btn_Rename" << SameNameRename;
    QTest::newRow("overwrite") << "btn_Overwrite" << SameNameOverwrite;
    QTest::newRow("skip") << "btn_Skip" << SameNameSkip;
    QTest::newRow("cancel") << "btn_Cancel" << SameNameCancel;
    // Return answers like Rename and Escape like Cancel.
    QTest::newRow("enter") << "Return" << SameNameRename;
    QTest::newRow("escape") << "Escape" << SameNameCancel;
}

void DialogsTest::sameNameAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QWidget window;
    SameNameDialog dialog(&window);
    ModalDialogDriver driver;
    // The action runs inside showModal's loop on the shown dialog, pressing the key or the button
    // named in the row.
    driver.enqueue([button](QWidget* shown) {
        if (button == QStringLiteral("Return"))
            QTest::keyClick(shown, Qt::Key_Return);
        else if (button == QStringLiteral("Escape"))
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->findChild<QPushButton*>(button)->click();
    });
    dialog.initialize(QStringLiteral("The file already exists"), true);
    dialog.setFileName(QStringLiteral("/out/report.txt"));

    // Besides the result, initialize is expected to set the fixed title and clear the close-button
    // hint.
    QCOMPARE(dialog.showModal(), result);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Such A File Already Exists"));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void DialogsTest::applyToAllStartsUncheckedAtEveryQuestion()
{
    SameNameDialog dialog(nullptr);
    ModalDialogDriver driver;
    // Checks the box and then presses Skip inside the modal loop, so getApplyToALL reads true
    // after showModal returns.
    driver.enqueue([&dialog](QWidget*) {
        dialog.cb_applytoall->setChecked(true);
        dialog.btn_Skip->click();
    });
    dialog.initialize(QStringLiteral("The file already exists"), true);
    dialog.showModal();
    QVERIFY(dialog.getApplyToALL());

    // The next initialize unchecks the box and replaces the tip; passing false as the second
    // argument hides the box.
    dialog.initialize(QStringLiteral("Another tip"), true);
    QVERIFY(!dialog.getApplyToALL());
    QVERIFY(!dialog.cb_applytoall->isHidden());
    QCOMPARE(dialog.lbl_tip->text(), QStringLiteral("Another tip"));
    dialog.initialize(QStringLiteral("The file already exists"), false);
    QVERIFY(dialog.cb_applytoall->isHidden());
}

void DialogsTest::fileNameFitsTheLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::newRow("short") << "/home/user/out/report.txt" << 1;
    // The test expects the 70-letter folder to wrap into two plain lines and the 300-letter one to
    // need the dots in its second line.
    QTest::newRow("two lines") << QString(u'/') + QString(70, u'a') + QStringLiteral("/report.txt") << 2;
    QTest::newRow("ellipsis") << QString(u'/') + QString(300, u'b') + QStringLiteral("/report.txt") << 2;
}

void DialogsTest::fileNameFitsTheLabel()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    SameNameDialog dialog(nullptr);
    // A fixed font makes the measured widths repeatable, and the rows' line counts hold only for
    // the 422-pixel label width checked below.
    dialog.lbl_fileName->setFont(QFont(QStringLiteral("Monospace"), 10));
    const QFontMetrics metrics(dialog.lbl_fileName->font());
    const int width = dialog.lbl_fileName->width();
    QCOMPARE(width, 422);

    dialog.setFileName(name);

    const QStringList shown = dialog.lbl_fileName->text().split(QStringLiteral("\r\n"));
    QCOMPARE(shown.size(), lines);
    QVERIFY(metrics.horizontalAdvance(shown[0]) <= width);
    if (lines == 1) {
        QCOMPARE(shown[0], name);
        return;
    }
    // Broken right before the first character that overflows.
    QVERIFY(metrics.horizontalAdvance(shown[0] + name.at(shown[0].size())) > width);
    // Everything after the first line has to reappear in the second line.
    const QString remainder = name.mid(shown[0].size());
    if (metrics.horizontalAdvance(remainder) <= width) {
        QCOMPARE(shown[1], remainder);
        return;
    }
    // "..." replaces nothing: the remainder is all there around it, and what
    // comes before it fits with room for the dots.
    const qsizetype dots = shown[1].indexOf(QStringLiteral("..."));
    QVERIFY(dots > 0);
    QCOMPARE(QString(shown[1]).remove(dots, 3), remainder);
    // Pins the position of the dots: keeping four more characters of the remainder than stand
    // before them still fits, but five overflows. For example, with the dots at 50, left(54) fits
    // and left(55) does not.
    QVERIFY(metrics.horizontalAdvance(remainder.left(dots + 5)) > width);
    QVERIFY(metrics.horizontalAdvance(remainder.left(dots + 4)) <= width);
}

void DialogsTest::completionForms()
{
    CompletionDialog dialog(nullptr);
    dialog.initialize(QStringLiteral("3/5 converted"));
    // The full form shows Yes and the tip, labels the other button "No", and alwaysShow starts
    // true.
    QCOMPARE(dialog.lbl_info->text(), QStringLiteral("3/5 converted"));
    QVERIFY(!dialog.btn_yes->isHidden() && !dialog.lbl_tip->isHidden());
    QCOMPARE(dialog.btn_no->text(), QStringLiteral("No"));
    QVERIFY(dialog.alwaysShow());

    // The short form hides Yes and the tip and relabels No as OK; checking cb_alwysShow then makes
    // alwaysShow false, so the box holds the inverse.
    dialog.setShortForm();
    QVERIFY(dialog.btn_yes->isHidden() && dialog.lbl_tip->isHidden());
    QCOMPARE(dialog.btn_no->text(), QStringLiteral("OK"));
    dialog.cb_alwysShow->setChecked(true);
    QVERIFY(!dialog.alwaysShow());
}

void DialogsTest::completionClosedIsNotYes()
{
    CompletionDialog dialog(nullptr);
    ModalDialogDriver driver;
    // Closing the dialog directly must give an exec result equal to neither YesResult nor
    // NoResult.
    driver.enqueue([](QWidget* shown) { shown->close(); });
    const int result = dialog.exec();
    QVERIFY(result != CompletionDialog::YesResult && result != CompletionDialog::NoResult);
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
