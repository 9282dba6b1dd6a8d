/*
 * Drives the progress dialog under a shown main window and checks its cancel button in two modes.
 * A tip equal to the fixed converting tip or to the active language's ConvertingMsg opens it in
 * convert mode, where cancel first asks a yes/no question. The loading tip, or an empty tip with
 * no language text, means adding, where cancel takes effect at once. A cancel shows both through
 * IsCancel and through the shared flag read by ConvertCancelFlagValue. ModalDialogDriver answers
 * or inspects the question boxes, so no test blocks on one.
 */
#include "ConvertCancelFlag.h"
#include "ModalDialogDriver.h"
#include "UnitPdf2TextMsg.h"
#include "UnitProcessDlg.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

class ProcessDlgTest : public QObject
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
    std::unique_ptr<QMainWindow> FMainWindow;
    TprocessDlg* FDialog = nullptr;
};

void ProcessDlgTest::init()
{
    FMainWindow = std::make_unique<QMainWindow>();
    FMainWindow->resize(700, 500);
    FMainWindow->show();
    FDialog = new TprocessDlg(FMainWindow.get());
}

void ProcessDlgTest::cleanup()
{
    // ConvertingMsg is global; clearing it keeps one data row's language text from choosing the
    // mode in later tests.
    ConvertingMsg.clear();
}

void ProcessDlgTest::cancelWhileAddingStopsAtOnce_data()
{
    QTest::addColumn<QString>("convertingMsg"); // the active language's
    QTest::addColumn<QString>("tip");
    QTest::newRow("loading tip") << QStringLiteral("Converting...") << QStringLiteral("Loading PDF files...");
    // With no language loaded both strings are empty, and an empty tip must still mean adding.
    QTest::newRow("no language: empty tip") << QString() << QString();
}

void ProcessDlgTest::cancelWhileAddingStopsAtOnce()
{
    QFETCH(QString, convertingMsg);
    QFETCH(QString, tip);
    ConvertingMsg = convertingMsg;
    ModalDialogDriver driver;
    FDialog->OpenForWork(10, tip);
    QVERIFY(!FDialog->IsConvertMode());
    QCOMPARE(FDialog->windowTitle(), tip);

    // In adding mode the click cancels at once: both signals are set, the dialog stays up and no
    // box is shown.
    FDialog->btn_cancel->click();

    QVERIFY(FDialog->IsCancel());
    QCOMPARE(ConvertCancelFlagValue(), 1);
    QVERIFY(FDialog->isVisible());
    QVERIFY(driver.answeredTexts().isEmpty());
    QVERIFY(driver.unexpectedTexts().isEmpty());
}

void ProcessDlgTest::cancelWhileConvertingAsksFirst_data()
{
    QTest::addColumn<QString>("convertingMsg"); // the active language's
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("stops");
    const QString english = TprocessDlg::ConvertingTip;
    const QString chinese = QString::fromUtf8("正在转换...");
    QTest::newRow("yes") << english << english << QMessageBox::Yes << true;
    QTest::newRow("no") << english << english << QMessageBox::No << false;
    QTest::newRow("Chinese tip, yes") << chinese << chinese << QMessageBox::Yes << true;
    // The fixed English tip selects convert mode even while the language text is Chinese.
    QTest::newRow("English tip under Chinese, no") << chinese << english << QMessageBox::No << false;
}

void ProcessDlgTest::cancelWhileConvertingAsksFirst()
{
    QFETCH(QString, convertingMsg);
    QFETCH(QString, tip);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, stops);
    ConvertingMsg = convertingMsg;
    ModalDialogDriver driver;
    // Queued before the click so the question is answered as soon as it appears.
    driver.answerMessageBox(answer);
    FDialog->OpenForWork(3, tip);
    QVERIFY(FDialog->IsConvertMode());

    FDialog->btn_cancel->click();

    QCOMPARE(driver.answeredTexts(), QStringList{QStringLiteral("Are you sure you want to stop converting?")});
    QCOMPARE(FDialog->IsCancel(), stops);
    QCOMPARE(ConvertCancelFlagValue(), stops ? 1 : 0);
    // Yes cancels and hides the dialog; No leaves both signals clear and the dialog open.
    QCOMPARE(FDialog->isVisible(), !stops);
}

void ProcessDlgTest::questionIsCentredOverTheDialog()
{
    // Away from the main window's centre, so the two placements differ.
    FMainWindow->move(0, 0);
    FDialog->OpenForWork(3, TprocessDlg::ConvertingTip);
    FDialog->move(FDialog->pos() + QPoint(150, 120));
    ModalDialogDriver driver;
    QPoint questionCentre;
    driver.enqueue([&questionCentre](QWidget* box) {
        questionCentre = box->frameGeometry().center();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });

    FDialog->btn_cancel->click();

    QVERIFY(driver.pendingCount() == 0);
    // Two pixels of Manhattan distance is the slack allowed between the two centres.
    QVERIFY((questionCentre - FDialog->CalcCenterPos()).manhattanLength() <= 2);
}

void ProcessDlgTest::workerReportsWaitForTheAnswer()
{
    FDialog->OpenForWork(3, TprocessDlg::ConvertingTip);
    QStringList events;
    ModalDialogDriver driver;
    driver.enqueue([this, &events](QWidget* box) {
        // Called while the question is open, so the step is held until the box is answered.
        FDialog->RunWhenNotAsking([&events] { events << QStringLiteral("step"); });
        events << QStringLiteral("answered");
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });

    FDialog->btn_cancel->click();
    FDialog->RunWhenNotAsking([&events] { events << QStringLiteral("later step"); });

    // The held step runs once No is clicked and before the later call, which runs at once.
    QCOMPARE(events, (QStringList{QStringLiteral("answered"), QStringLiteral("step"), QStringLiteral("later step")}));
}

void ProcessDlgTest::reopeningClearsTheLastCancel()
{
    FDialog->OpenForWork(4, QStringLiteral("Loading PDF files..."));
    FDialog->ProgressBarStep(2);
    FDialog->btn_cancel->click();
    FDialog->hide();

    // Reopening the hidden, cancelled dialog must reset both signals, the progress value and
    // maximum, and the tip.
    FDialog->InitDialog(7, TprocessDlg::ConvertingTip);

    QVERIFY(!FDialog->IsCancel());
    QCOMPARE(ConvertCancelFlagValue(), 0);
    QCOMPARE(FDialog->sg_progress->value(), 0);
    QCOMPARE(FDialog->sg_progress->maximum(), 7);
    QCOMPARE(FDialog->lbl_tip->text(), TprocessDlg::ConvertingTip);
}

void ProcessDlgTest::setCancelClickFalseLeavesTheFlag()
{
    FDialog->InitDialog(1, TprocessDlg::ConvertingTip);
    FDialog->SetCancelClick(true);
    // Clearing the click resets only the dialog's own state; the shared flag keeps the 1.
    FDialog->SetCancelClick(false);
    QVERIFY(!FDialog->IsCancel());
    QCOMPARE(ConvertCancelFlagValue(), 1);
}

void ProcessDlgTest::stepsStopAtTheMaximum()
{
    FDialog->InitDialog(3, QStringLiteral("Loading PDF files..."));
    FDialog->ProgressBarStep(2);
    QCOMPARE(FDialog->sg_progress->value(), 2);
    // 2 + 2 would pass the maximum of 3, so the value stops at 3.
    FDialog->ProgressBarStep(2);
    QCOMPARE(FDialog->sg_progress->value(), 3);
}

QTEST_MAIN(ProcessDlgTest)
#include "tst_processdlg.moc"
