/*
 * Shows progress for long work and routes Cancel, Escape and the close box into one stop path,
 * btn_cancelClick and then confirmStop. For plain work opened with openForWork, Cancel sets the
 * atomic cancel flag at once. For a conversion opened with openForConversion, Cancel pauses the
 * RunControl and asks a Yes/No question; a Yes sets the flag, requests the run's stop and hides
 * the dialog. While the question is open, m_asking blocks a second question and runWhenNotAsking
 * queues actions, which runDeferred replays in order once the answer is in.
 */
#include "ProgressDialog.h"

#include "MessageBox.h"
#include "MessageTable.h"
#include "RunControl.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString StopConvertingQuestion = QStringLiteral("Are you sure you want to stop converting?");
const QString DesignedTip = QStringLiteral("Converting...");

} // namespace

ProgressDialog::ProgressDialog(QWidget* mainWindow)
    : LocalizedDialog(mainWindow)
    , lbl_tip(new QLabel(DesignedTip, this))
    , sg_progress(new QProgressBar(this))
    , btn_cancel(new QPushButton(QStringLiteral("Cancel"), this))
    , m_mainWindow(mainWindow)
    , m_questionBox(new MessageBox(this))
{
    setObjectName(QStringLiteral("processDlg"));
    lbl_tip->setObjectName(QStringLiteral("lbl_tip"));
    sg_progress->setObjectName(QStringLiteral("sg_progress"));
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));

    // A small fixed window above the others, without system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowStaysOnTopHint);
    setModal(false);
    // A 0 to 100 range only until initDialog sets the range to the work's count.
    sg_progress->setRange(0, 100);
    sg_progress->setValue(0);
    sg_progress->setFormat(QStringLiteral("%p%"));
    sg_progress->setMinimumWidth(306);
    btn_cancel->setFixedSize(75, 25);

    auto* row = new QHBoxLayout;
    row->addWidget(sg_progress, 1);
    row->addWidget(btn_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 11, 15);
    layout->addWidget(lbl_tip);
    layout->addLayout(row);
    // The window is at least 415 by 52 pixels even when the layout asks for less.
    setFixedSize(sizeHint().expandedTo(QSize(415, 52)));

    // The question box asks for its position through this callback, so it opens centred over this
    // dialog rather than wherever it would open by default.
    m_questionBox->onSetPos = [this](int& AX, int& AY, int AWidth, int AHeight) {
        onSetPos(AX, AY, AWidth, AHeight);
    };
    connect(btn_cancel, &QPushButton::clicked, this, &ProgressDialog::btn_cancelClick);
}

void ProgressDialog::initDialog(int count, const QString& str)
{
    // Resetting the run and the cancel flag keeps an earlier conversion from affecting new work;
    // openForConversion sets m_run only after this.
    m_run = nullptr;
    cancel = false;
    lbl_tip->setText(str);
    setWindowTitle(str);
    sg_progress->setTextVisible(true);
    // The range counts steps: with 40 files each progressBarStep(1) moves the gauge by 2.5%.
    sg_progress->setRange(0, count);
    sg_progress->setValue(0);
    centreOnMainWindow();
    repaint();
    sendLanguageChanged(this);
}

void ProgressDialog::openForWork(int count, const QString& str)
{
    initDialog(count, str);
    // Lets pending events, such as paints, run before the dialog appears.
    QCoreApplication::processEvents();
    show();
}

void ProgressDialog::openForConversion(int count, const QString& str, RunControl& run)
{
    initDialog(count, str);
    m_run = &run;
    QCoreApplication::processEvents();
    show();
}

void ProgressDialog::setProgressMaxValue(int max)
{
    sg_progress->setMaximum(max);
}

void ProgressDialog::setProgressValue(int value)
{
    sg_progress->setValue(value);
    // repaint paints at once instead of waiting for the event loop to get round to it.
    sg_progress->repaint();
}

void ProgressDialog::progressBarStep(int inc)
{
    lbl_tip->repaint();
    // The gauge ignores values beyond its range; stop at the maximum instead.
    setProgressValue(std::min(sg_progress->value() + inc, sg_progress->maximum()));
}

void ProgressDialog::setCancelClick(bool clicked)
{
    cancel = clicked;
    // The stop request reaches a run only in conversion mode; passing false only clears the flag.
    if (clicked && m_run)
        m_run->requestStop();
}

bool ProgressDialog::confirmStop()
{
    // A second Cancel while the question is open returns false and opens no second question.
    if (m_asking)
        return false;
    if (!m_run) {
        setCancelClick(true);
        return true;
    }
    return askToStopConverting();
}

bool ProgressDialog::isCancel() const
{
    return cancel;
}

void ProgressDialog::runWhenNotAsking(std::function<void()> action)
{
    if (m_asking)
        m_deferred.push_back(std::move(action));
    else
        action();
}

QPoint ProgressDialog::calcCenterPos() const
{
    const QRect frame = frameGeometry();
    // The centre of the window frame: a frame at (100, 200) sized 415 by 90 gives (307, 245).
    return {frame.left() + frame.width() / 2, frame.top() + frame.height() / 2};
}

void ProgressDialog::onSetPos(int& AX, int& AY, int AWidth, int AHeight) const
{
    const QPoint centre = calcCenterPos();
    // Converts that centre to the box's top-left corner: a box 300 wide gives AX = 307 - 150 =
    // 157.
    AX = centre.x() - AWidth / 2;
    AY = centre.y() - AHeight / 2;
}

void ProgressDialog::reject()
{
    // Escape goes through the cancel path instead of closing the dialog.
    btn_cancelClick();
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    // Only the work that opened the dialog hides it.
    event->ignore();
    btn_cancelClick();
}

void ProgressDialog::btn_cancelClick()
{
    confirmStop();
}

bool ProgressDialog::askToStopConverting()
{
    RunControl& run = *m_run;
    // The run is paused before the question and resumed after it whatever the answer; after a Yes
    // the stop request is already set when the workers go on.
    run.pause();
    m_asking = true;
    const bool stop = m_questionBox->messageDlg(StopConvertingQuestion, MessageKind::Confirmation,
                                               QMessageBox::Yes | QMessageBox::No)
                      == QMessageBox::Yes;
    // Cleared before runDeferred so the replayed actions, and any that arrive later, run at once
    // instead of being queued again.
    m_asking = false;
    if (stop) {
        setCancelClick(true);
        hide();
        if (m_mainWindow)
            m_mainWindow->activateWindow();
    }
    run.resume();
    runDeferred();
    return stop;
}

void ProgressDialog::centreOnMainWindow()
{
    // Without a main window the dialog stays where it is.
    if (!m_mainWindow)
        return;
    const QPoint centre = m_mainWindow->frameGeometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void ProgressDialog::runDeferred()
{
    std::vector<std::function<void()>> actions;
    // Swapping first leaves m_deferred empty before any action runs, so an action that queues more
    // work adds to a fresh vector instead of the one being looped over.
    actions.swap(m_deferred);
    for (const std::function<void()>& action : actions)
        action();
}
