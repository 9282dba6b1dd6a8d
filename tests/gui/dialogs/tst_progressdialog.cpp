/*
 * Drives ProgressDialog under a shown main window and checks how its Cancel button behaves in its
 * two modes. A dialog opened with openForWork cancels at once without asking. One opened with
 * openForConversion asks a question in a message box; on Yes it both marks itself cancelled and
 * asks the shared RunControl to stop. ModalDialogDriver answers or inspects each modal box, so no
 * user is needed. init builds a fresh window, dialog and RunControl for every test, and cleanup
 * resets the global ConvertingMsg that one test sets.
 */
#include "ModalDialogDriver.h"
#include "MessageTable.h"
#include "ProgressDialog.h"
#include "RunControl.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class ProgressDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelWhileAddingStopsAtOnce_data();
    void cancelWhileAddingStopsAtOnce();
    void cancelWhileConvertingAsksFirst_data();
    void cancelWhileConvertingAsksFirst();
    void questionIsCentredOverTheDialog();
    void workerReportsWaitForTheAnswer();
    void reopeningClearsTheLastCancel();
    void setCancelClickFalseLeavesTheFlag();
    void stepsStopAtTheMaximum();

private:
    const QString m_convertingTip = QStringLiteral("Converting...");
    std::unique_ptr<RunControl> m_run;
    std::unique_ptr<QMainWindow> m_mainWindow;
    // Owned by m_mainWindow as its Qt parent, so replacing the window in the next init deletes
    // this dialog too.
    ProgressDialog* m_dialog = nullptr;
};

void ProgressDialogTest::init()
{
    m_mainWindow = std::make_unique<QMainWindow>();
    m_mainWindow->resize(700, 500);
    m_mainWindow->show();
    // The dialog is opened over this 700x500 window, which gives the centring test a parent to
    // compare against.
    m_dialog = new ProgressDialog(m_mainWindow.get());
    m_run = std::make_unique<RunControl>();
}

void ProgressDialogTest::cleanup()
{
    // ConvertingMsg is a global that cancelWhileAddingStopsAtOnce overwrites; clearing it keeps
    // one row's value out of later tests.
    ConvertingMsg.clear();
}

void ProgressDialogTest::cancelWhileAddingStopsAtOnce_data()
{
    QTest::addColumn<QString>("convertingMsg"); // the active language's
    QTest::addColumn<QString>("tip");
    QTest::newRow("loading tip") << QStringLiteral("Converting...") << QStringLiteral("Loading PDF files...");
    // Here the tip equals ConvertingMsg (both empty) and still no question is asked, so work mode
    // cannot come from comparing the tip with the language's converting text.
    QTest::newRow("no language: empty tip") << QString() << QString();
}

void ProgressDialogTest::cancelWhileAddingStopsAtOnce()
{
    QFETCH(QString, convertingMsg);
    QFETCH(QString, tip);
    ConvertingMsg = convertingMsg;
    ModalDialogDriver driver;
    m_dialog->openForWork(10, tip);
    QVERIFY(!m_dialog->isConvertMode());
    QCOMPARE(m_dialog->windowTitle(), tip);

    m_dialog->btn_cancel->click();

    QVERIFY(m_dialog->isCancel());
    // openForWork never receives m_run, so the run stays unstopped.
    QVERIFY(!m_run->stopRequested());
    // A work-mode cancel only sets the flag and leaves the dialog open.
    QVERIFY(m_dialog->isVisible());
    // No answered and no unexpected box means the click raised no question at all.
    QVERIFY(driver.answeredTexts().isEmpty());
    QVERIFY(driver.unexpectedTexts().isEmpty());
}

void ProgressDialogTest::cancelWhileConvertingAsksFirst_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("stops");
    // The mode comes from how the dialog was opened, never from its tip.
    const QString chinese = QString::fromUtf8("正在转换...");
    QTest::newRow("yes") << m_convertingTip << QMessageBox::Yes << true;
    QTest::newRow("no") << m_convertingTip << QMessageBox::No << false;
    QTest::newRow("Chinese tip, yes") << chinese << QMessageBox::Yes << true;
    QTest::newRow("empty tip, no") << QString() << QMessageBox::No << false;
}

void ProgressDialogTest::cancelWhileConvertingAsksFirst()
{
    QFETCH(QString, tip);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, stops);
    ModalDialogDriver driver;
    // The answer is queued before the click because the question is modal and the click returns
    // only after it is answered.
    driver.answerMessageBox(answer);
    m_dialog->openForConversion(3, tip, *m_run);
    QVERIFY(m_dialog->isConvertMode());

    m_dialog->btn_cancel->click();

    // Exactly one question with this text is shown, whatever the answer.
    QCOMPARE(driver.answeredTexts(), QStringList{QStringLiteral("Are you sure you want to stop converting?")});
    QCOMPARE(m_dialog->isCancel(), stops);
    QCOMPARE(m_run->stopRequested(), stops);
    // Yes stops the run and hides the dialog; No leaves the run going and keeps the dialog shown.
    QCOMPARE(m_dialog->isVisible(), !stops);
}

void ProgressDialogTest::questionIsCentredOverTheDialog()
{
    // Away from the main window's centre, so the two placements differ.
    m_mainWindow->move(0, 0);
    m_dialog->openForConversion(3, m_convertingTip, *m_run);
    // Shifts the dialog 150 by 120 pixels from where it opened, so its centre no longer matches
    // the main window's.
    m_dialog->move(m_dialog->pos() + QPoint(150, 120));
    ModalDialogDriver driver;
    QPoint questionCentre;
    // Records the question's frame centre while the box is shown, then answers No so the dialog
    // stays open for the check below.
    driver.enqueue([&questionCentre](QWidget* box) {
        questionCentre = box->frameGeometry().center();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });

    m_dialog->btn_cancel->click();

    // No pending handler left proves the box was shown and answered.
    QVERIFY(driver.pendingCount() == 0);
    // Allows two pixels of Manhattan distance, so an offset of (1,1) from rounding still passes.
    QVERIFY((questionCentre - m_dialog->calcCenterPos()).manhattanLength() <= 2);
}

void ProgressDialogTest::workerReportsWaitForTheAnswer()
{
    m_dialog->openForConversion(3, m_convertingTip, *m_run);
    QStringList events;
    ModalDialogDriver driver;
    driver.enqueue([this, &events](QWidget* box) {
        // Called while the question is still open, so the function must wait: "answered" is logged
        // first and "step" runs once No closes the box.
        m_dialog->runWhenNotAsking([&events] { events << QStringLiteral("step"); });
        events << QStringLiteral("answered");
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });

    m_dialog->btn_cancel->click();
    // With no question open the function runs at once, so the expected order is answered, step,
    // later step.
    m_dialog->runWhenNotAsking([&events] { events << QStringLiteral("later step"); });

    QCOMPARE(events, (QStringList{QStringLiteral("answered"), QStringLiteral("step"), QStringLiteral("later step")}));
}

void ProgressDialogTest::reopeningClearsTheLastCancel()
{
    m_dialog->openForWork(4, QStringLiteral("Loading PDF files..."));
    m_dialog->progressBarStep(2);
    // A work-mode cancel sets the flag that initDialog must clear.
    m_dialog->btn_cancel->click();
    m_dialog->hide();

    // The tip passed is the converting text, yet initDialog leaves conversion mode off; it resets
    // the flag, the value to 0, the maximum to 7 and the tip.
    m_dialog->initDialog(7, m_convertingTip);

    QVERIFY(!m_dialog->isCancel());
    QVERIFY(!m_dialog->isConvertMode());
    QCOMPARE(m_dialog->sg_progress->value(), 0);
    QCOMPARE(m_dialog->sg_progress->maximum(), 7);
    QCOMPARE(m_dialog->lbl_tip->text(), m_convertingTip);
}

void ProgressDialogTest::setCancelClickFalseLeavesTheFlag()
{
    m_dialog->openForConversion(1, m_convertingTip, *m_run);
    m_dialog->setCancelClick(true);
    // The test expects false to clear only the dialog's flag; the stop already asked of the run
    // with true stays.
    m_dialog->setCancelClick(false);
    QVERIFY(!m_dialog->isCancel());
    QVERIFY(m_run->stopRequested());
}

void ProgressDialogTest::stepsStopAtTheMaximum()
{
    m_dialog->initDialog(3, QStringLiteral("Loading PDF files..."));
    m_dialog->progressBarStep(2);
    QCOMPARE(m_dialog->sg_progress->value(), 2);
    // 2 + 2 would reach 4, but the value is expected to stop at the maximum of 3.
    m_dialog->progressBarStep(2);
    QCOMPARE(m_dialog->sg_progress->value(), 3);
}

// QTEST_MAIN creates the application the widgets need and runs each private slot as a test.
QTEST_MAIN(ProgressDialogTest)
#include "tst_progressdialog.moc"
