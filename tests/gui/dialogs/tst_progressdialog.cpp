#include "CancelFlag.h"
#include "ModalDialogDriver.h"
#include "MessageTable.h"
#include "ProgressDialog.h"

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
    std::unique_ptr<QMainWindow> m_mainWindow;
    ProgressDialog* m_dialog = nullptr;
};

void ProgressDialogTest::init()
{
    m_mainWindow = std::make_unique<QMainWindow>();
    m_mainWindow->resize(700, 500);
    m_mainWindow->show();
    m_dialog = new ProgressDialog(m_mainWindow.get());
}

void ProgressDialogTest::cleanup()
{
    ConvertingMsg.clear();
}

void ProgressDialogTest::cancelWhileAddingStopsAtOnce_data()
{
    QTest::addColumn<QString>("convertingMsg"); // the active language's
    QTest::addColumn<QString>("tip");
    QTest::newRow("loading tip") << QStringLiteral("Converting...") << QStringLiteral("Loading PDF files...");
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
    QCOMPARE(convertCancelFlagValue(), 1);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(driver.answeredTexts().isEmpty());
    QVERIFY(driver.unexpectedTexts().isEmpty());
}

void ProgressDialogTest::cancelWhileConvertingAsksFirst_data()
{
    QTest::addColumn<QString>("convertingMsg"); // the active language's
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("stops");
    const QString english = ProgressDialog::ConvertingTip;
    const QString chinese = QString::fromUtf8("正在转换...");
    QTest::newRow("yes") << english << english << QMessageBox::Yes << true;
    QTest::newRow("no") << english << english << QMessageBox::No << false;
    QTest::newRow("Chinese tip, yes") << chinese << chinese << QMessageBox::Yes << true;
    QTest::newRow("English tip under Chinese, no") << chinese << english << QMessageBox::No << false;
}

void ProgressDialogTest::cancelWhileConvertingAsksFirst()
{
    QFETCH(QString, convertingMsg);
    QFETCH(QString, tip);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, stops);
    ConvertingMsg = convertingMsg;
    ModalDialogDriver driver;
    driver.answerMessageBox(answer);
    m_dialog->openForWork(3, tip);
    QVERIFY(m_dialog->isConvertMode());

    m_dialog->btn_cancel->click();

    QCOMPARE(driver.answeredTexts(), QStringList{QStringLiteral("Are you sure you want to stop converting?")});
    QCOMPARE(m_dialog->isCancel(), stops);
    QCOMPARE(convertCancelFlagValue(), stops ? 1 : 0);
    QCOMPARE(m_dialog->isVisible(), !stops);
}

void ProgressDialogTest::questionIsCentredOverTheDialog()
{
    // Away from the main window's centre, so the two placements differ.
    m_mainWindow->move(0, 0);
    m_dialog->openForWork(3, ProgressDialog::ConvertingTip);
    m_dialog->move(m_dialog->pos() + QPoint(150, 120));
    ModalDialogDriver driver;
    QPoint questionCentre;
    driver.enqueue([&questionCentre](QWidget* box) {
        questionCentre = box->frameGeometry().center();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });

    m_dialog->btn_cancel->click();

    QVERIFY(driver.pendingCount() == 0);
    QVERIFY((questionCentre - m_dialog->calcCenterPos()).manhattanLength() <= 2);
}

void ProgressDialogTest::workerReportsWaitForTheAnswer()
{
    m_dialog->openForWork(3, ProgressDialog::ConvertingTip);
    QStringList events;
    ModalDialogDriver driver;
    driver.enqueue([this, &events](QWidget* box) {
        m_dialog->runWhenNotAsking([&events] { events << QStringLiteral("step"); });
        events << QStringLiteral("answered");
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });

    m_dialog->btn_cancel->click();
    m_dialog->runWhenNotAsking([&events] { events << QStringLiteral("later step"); });

    QCOMPARE(events, (QStringList{QStringLiteral("answered"), QStringLiteral("step"), QStringLiteral("later step")}));
}

void ProgressDialogTest::reopeningClearsTheLastCancel()
{
    m_dialog->openForWork(4, QStringLiteral("Loading PDF files..."));
    m_dialog->progressBarStep(2);
    m_dialog->btn_cancel->click();
    m_dialog->hide();

    m_dialog->initDialog(7, ProgressDialog::ConvertingTip);

    QVERIFY(!m_dialog->isCancel());
    QCOMPARE(convertCancelFlagValue(), 0);
    QCOMPARE(m_dialog->sg_progress->value(), 0);
    QCOMPARE(m_dialog->sg_progress->maximum(), 7);
    QCOMPARE(m_dialog->lbl_tip->text(), ProgressDialog::ConvertingTip);
}

void ProgressDialogTest::setCancelClickFalseLeavesTheFlag()
{
    m_dialog->initDialog(1, ProgressDialog::ConvertingTip);
    m_dialog->setCancelClick(true);
    m_dialog->setCancelClick(false);
    QVERIFY(!m_dialog->isCancel());
    QCOMPARE(convertCancelFlagValue(), 1);
}

void ProgressDialogTest::stepsStopAtTheMaximum()
{
    m_dialog->initDialog(3, QStringLiteral("Loading PDF files..."));
    m_dialog->progressBarStep(2);
    QCOMPARE(m_dialog->sg_progress->value(), 2);
    m_dialog->progressBarStep(2);
    QCOMPARE(m_dialog->sg_progress->value(), 3);
}

QTEST_MAIN(ProgressDialogTest)
#include "tst_progressdialog.moc"
