/*
 * Progress dialog, shown non-modally. InitDialog resets the gauge and the cancel state and decides
 * conversion mode from the tip. Cancel, Escape and closing the window all go to btn_cancelClick.
 * In conversion mode that pauses the worker at its gate and asks the stop question, positioned by
 * OnSetPos. Worker reports passed to RunWhenNotAsking during the question are held until it is
 * answered. They then run in order after the worker is resumed.
 */
#include "UnitProcessDlg.h"

#include "ConvertCancelFlag.h"
#include "ConvertPauseGate.h"
#include "UnitMessageBox.h"
#include "UnitPdf2TextMsg.h"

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

} // namespace

const QString TprocessDlg::ConvertingTip = QStringLiteral("Converting...");

TprocessDlg::TprocessDlg(QWidget* mainWindow)
    : TLocalizedDialog(mainWindow)
    , lbl_tip(new QLabel(ConvertingTip, this))
    , sg_progress(new QProgressBar(this))
    , btn_cancel(new QPushButton(QStringLiteral("Cancel"), this))
    , FMainWindow(mainWindow)
    , FQuestionBox(new TNVMessageBox(this))
{
    setObjectName(QStringLiteral("processDlg"));
    lbl_tip->setObjectName(QStringLiteral("lbl_tip"));
    sg_progress->setObjectName(QStringLiteral("sg_progress"));
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));

    // A small fixed window above the others, without system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowStaysOnTopHint);
    setModal(false);
    // A placeholder range until InitDialog sets it to the file count.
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
    // The dialog is fixed at no smaller than 415x52.
    setFixedSize(sizeHint().expandedTo(QSize(415, 52)));

    // The question box asks this dialog where to place itself, so it appears centred over the
    // progress dialog.
    FQuestionBox->OnSetPos = [this](int& AX, int& AY, int AWidth, int AHeight) {
        OnSetPos(AX, AY, AWidth, AHeight);
    };
    connect(btn_cancel, &QPushButton::clicked, this, &TprocessDlg::btn_cancelClick);
}

void TprocessDlg::InitDialog(int count, const QString& str)
{
    // The main window opens a conversion with the active language's tip.
    // Without a language every tip is empty, so an empty one never counts.
    bConvert = str == ConvertingTip || (!ConvertingMsg.isEmpty() && str == ConvertingMsg);
    bCancel = false;
    // Cleared for the new run; a flag left raised would stop getText right away.
    SetConvertCancelFlag(0);
    lbl_tip->setText(str);
    setWindowTitle(str);
    sg_progress->setTextVisible(true);
    sg_progress->setRange(0, count);
    sg_progress->setValue(0);
    CentreOnMainWindow();
    repaint();
    SendLanguageChanged(this);
}

void TprocessDlg::OpenForWork(int count, const QString& str)
{
    InitDialog(count, str);
    // Pending events run before the dialog appears.
    QCoreApplication::processEvents();
    show();
}

void TprocessDlg::SetProgressMaxValue(int max)
{
    sg_progress->setMaximum(max);
}

void TprocessDlg::SetProgressValue(int value)
{
    sg_progress->setValue(value);
    sg_progress->repaint();
}

void TprocessDlg::ProgressBarStep(int inc)
{
    lbl_tip->repaint();
    // The gauge ignores values beyond its range; stop at the maximum instead.
    SetProgressValue(std::min(sg_progress->value() + inc, sg_progress->maximum()));
}

void TprocessDlg::SetCancelClick(bool bClick)
{
    bCancel = bClick;
    // False does not lower the flag; only InitDialog clears it.
    if (bClick)
        SetConvertCancelFlag(1);
}

bool TprocessDlg::IsCancel() const
{
    return bCancel;
}

void TprocessDlg::RunWhenNotAsking(std::function<void()> action)
{
    // FAsking is true only while the modal question runs its own event loop.
    if (FAsking)
        FDeferred.push_back(std::move(action));
    else
        action();
}

QPoint TprocessDlg::CalcCenterPos() const
{
    const QRect frame = frameGeometry();
    return {frame.left() + frame.width() / 2, frame.top() + frame.height() / 2};
}

void TprocessDlg::OnSetPos(int& AX, int& AY, int AWidth, int AHeight) const
{
    const QPoint centre = CalcCenterPos();
    // A centre of (300,200) and a 200x80 box give (200,160).
    AX = centre.x() - AWidth / 2;
    AY = centre.y() - AHeight / 2;
}

void TprocessDlg::reject()
{
    btn_cancelClick();
}

void TprocessDlg::closeEvent(QCloseEvent* event)
{
    // Only the work that opened the dialog hides it.
    event->ignore();
    btn_cancelClick();
}

void TprocessDlg::btn_cancelClick()
{
    // A second Cancel while the question is open is ignored, so no nested question appears.
    if (FAsking)
        return;
    if (bConvert)
        AskToStopConverting();
    else
        SetCancelClick(true);
}

void TprocessDlg::AskToStopConverting()
{
    ConvertPauseGate& worker = ConvertThreadHandle();
    // Paused before asking, so the worker stops before its next file; a file already in getText
    // goes on.
    worker.Pause();
    FAsking = true;
    const bool stop = FQuestionBox->MessageDlg(StopConvertingQuestion, TMsgDlgType::mtConfirmation,
                                               QMessageBox::Yes | QMessageBox::No)
                      == QMessageBox::Yes;
    // Cleared before acting on the answer, so the actions run below execute directly.
    FAsking = false;
    if (stop) {
        // A stop raises the cancel flag, so getText can stop mid-file and the worker starts no
        // further file.
        SetCancelClick(true);
        hide();
        if (FMainWindow)
            FMainWindow->activateWindow();
    }
    // Resumed for either answer; after a stop, the worker sees IsCancel and leaves its loop.
    worker.Resume();
    // Held reports run after the resume, including a completion whose worker is blocked waiting
    // for it.
    RunDeferred();
}

void TprocessDlg::CentreOnMainWindow()
{
    if (!FMainWindow)
        return;
    const QPoint centre = FMainWindow->frameGeometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void TprocessDlg::RunDeferred()
{
    std::vector<std::function<void()>> actions;
    // Swapping first leaves FDeferred empty before any action runs.
    actions.swap(FDeferred);
    for (const std::function<void()>& action : actions)
        action();
}
