/*
 * Runs one conversion at a time from the convert click on the window thread. FState moves Idle,
 * Checking, Building, Converting and back to Idle. The checks and the job build run here, with
 * this object as IJobBuildHost. A worker thread then runs ConvertThreadProc with this object as
 * IConvertWorkerHost. The worker posts its progress steps queued and its completion
 * blocking-queued back to this thread. OnComplete shows the summary, re-enables the window and, if
 * a close was asked meanwhile, closes the window.
 */
#include "ConversionController.h"

#include "CompletionSummary.h"
#include "ConvertCancelFlag.h"
#include "ConvertPauseGate.h"
#include "IConvertWindow.h"
#include "ISameNameDialog.h"
#include "UnitConvertCompletedDlg.h"
#include "UnitPdf2TextMsg.h"
#include "UnitProcessDlg.h"
#include "UnitUtility.h"

#include <QCoreApplication>
#include <QWidget>

#include <chrono>

ConversionController::ConversionController(IConvertWindow& window, TprocessDlg& progress, ISameNameDialog& sameName)
    : FWindow(window)
    , FProgress(progress)
    , FSameName(sameName)
{
}

ConversionController::~ConversionController()
{
    // Nothing to wait for when no worker was started or the last one was already joined by
    // StartWorker.
    if (!FWorker.joinable())
        return;
    // The worker may be blocked handing over its completion, which needs this
    // thread: deliver its calls here (they do nothing now) until it ends.
    FShuttingDown = true;
    // Cancel plus Resume frees a worker held at the pause gate and makes it stop before its next
    // file, so the loop below ends.
    FProgress.SetCancelClick(true);
    ConvertThreadHandle().Resume();
    while (!FWorkerDone) {
        // Only meta-call events posted to this object are delivered here, which covers the queued
        // progress steps and the blocking completion.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    FWorker.join();
}

void ConversionController::img_convertClick()
{
    // A click delivered while the progress dialog processes events must not
    // start a second conversion.
    if (FState != State::Idle)
        return;
    FState = State::Checking;
    if (!PassesChecks()) {
        FState = State::Idle;
        return;
    }
    // Building spans InitConvertParam, which processes events; a close during it goes through
    // CanClose and makes the build end with an empty job.
    FState = State::Building;
    // Cleared here so IsClosing reports only closes asked during this run.
    FCloseRequested = false;
    InitConvertDlg();
    FWindow.SetMainFormControlsEnable(false);
    // The job is built on the window thread before the worker exists, so the worker never sees a
    // half-built job.
    InitConvertParam(FConvertParam, FWindow.ConvertRows(), FWindow.ConvertOptions(), *this, FSameName);
    StartWorker();
    // Recorded once the worker has started, whatever the build left in the job.
    const QString folder = FWindow.ConvertOptions().DestFolder;
    FWindow.AddMRUItem(folder);
    FWindow.SetLastConvertFolder(folder);
}

bool ConversionController::PassesChecks()
{
    if (FWindow.RowCount() == 0) {
        FWindow.MessageDlg(FileListEmptyMsg, TMsgDlgType::mtError, QMessageBox::Yes);
        return false;
    }
    FWindow.MakeInterfaceSameWithData();
    if (!CheckFolder())
        return false;
    // Runs before CheckPageRange so that the blank selections it fills in are validated as well.
    FWindow.CheckPageRangeIsAvailable();
    if (!FWindow.CheckPageRange()) {
        FWindow.MessageDlg(InvalidRangeMsg, TMsgDlgType::mtWarning, QMessageBox::Ok);
        return false;
    }
    return true;
}

bool ConversionController::CheckFolder()
{
    const TConvertOptions options = FWindow.ConvertOptions();
    // No destination folder is used, so there is nothing to check.
    if (options.SaveInSameFolder)
        return true;
    switch (GetFolderState(options.DestFolder)) {
    case FolderStateEmpty:
        FWindow.MessageDlg(SpecifiedFolderEmptyMsg, TMsgDlgType::mtError, QMessageBox::Yes);
        return false;
    case FolderStateReadOnly:
        FWindow.MessageDlg(AccessDeniedMsg, TMsgDlgType::mtError, QMessageBox::Ok);
        return false;
    // Yes creates the folder and its state is read again; No, or a folder that is still not
    // writable afterwards, refuses the start.
    case FolderStateMissing:
        if (FWindow.MessageDlg(DestFolderNotEACMsg, TMsgDlgType::mtError, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
        CreateFolderPath(options.DestFolder);
        if (GetFolderState(options.DestFolder) != FolderStateWritable) {
            FWindow.MessageDlg(FailToCreateFolder, TMsgDlgType::mtError, QMessageBox::Ok);
            return false;
        }
        return true;
    // Any other state, such as a writable folder, passes.
    default:
        return true;
    }
}

void ConversionController::InitConvertDlg()
{
    // The gauge gets one step per listed row; both a skipped row and a worker file advance it.
    FProgress.OpenForWork(FWindow.RowCount(), ConvertingMsg);
}

void ConversionController::StartWorker()
{
    // The previous worker ended right after handing over its completion.
    if (FWorker.joinable())
        FWorker.join();
    FState = State::Converting;
    // Reset before the thread starts, so that the destructor waits for this worker.
    FWorkerDone = false;
    FWorker = std::thread([this] {
        ConvertThreadProc(FConvertParam, *this);
        // Set only after SendConvertComplete has returned, which is what the destructor's loop
        // waits for.
        FWorkerDone = true;
    });
}

void ConversionController::OnComplete()
{
    FProgress.hide();
    // The summary is not shown when the window is waiting to close.
    if (!FCloseRequested && FWindow.IsAlwaysShow())
        CompletedHinnt(FConvertParam.ConvertNum, FConvertParam.TotalNum);
    FWindow.SetMainFormControlsEnable(true);
    FState = State::Idle;
    if (FCloseRequested) {
        FCloseRequested = false;
        // Queued, so the worker has left its completion call before the
        // window closes and destroys this object.
        QMetaObject::invokeMethod(FWindow.Window(), &QWidget::close, Qt::QueuedConnection);
    }
}

void ConversionController::CompletedHinnt(int converted, int total)
{
    // A negative count or the summary being switched off shows nothing.
    if (converted < 0 || !FWindow.IsAlwaysShow())
        return;
    TconvertCompletedDlg dialog(FWindow.Window());
    dialog.Initialize(CompletedSummaryText(converted, total, ConvertedMsg));
    // The short form is used when outputs sit beside their sources, or when nothing was converted,
    // as with 0/3.
    if (UseShortCompletionForm(FWindow.ConvertOptions().SaveInSameFolder, converted))
        dialog.SetShortForm();
    if (QWidget* window = FWindow.Window()) {
        dialog.adjustSize();
        // Centres the dialog on the window: a window centre of (500,400) and a 200x100 dialog
        // place it at (400,350).
        dialog.move(window->frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    // Only the Yes button opens the folder; closing the dialog gives neither result.
    if (dialog.exec() == TconvertCompletedDlg::YesResult)
        FWindow.btn_openDirClick();
    // The check box state is stored whichever way the dialog was left.
    FWindow.SetIsAlwaysShow(dialog.AlwaysShow());
}

bool ConversionController::CanClose()
{
    // In any other state the close is refused and remembered; the cancel lets the run end quickly.
    if (FState == State::Idle)
        return true;
    FCloseRequested = true;
    FProgress.SetCancelClick(true);
    return false;
}

void ConversionController::ProcessPendingEvents()
{
    // Called by InitConvertParam before each row, so Cancel and close work during a long build.
    QCoreApplication::processEvents();
}

bool ConversionController::IsClosing() const
{
    return FCloseRequested;
}

bool ConversionController::AskSourceMissing()
{
    return FWindow.MessageDlg(SourceFileNotExistMsg, TMsgDlgType::mtWarning, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void ConversionController::ReportInvalidSelection()
{
    FWindow.MessageDlg(InvalidInputNumMsg, TMsgDlgType::mtWarning, QMessageBox::Yes);
}

void ConversionController::ProgressStep()
{
    FProgress.ProgressBarStep(1);
}

void ConversionController::HideProgress()
{
    FProgress.hide();
}

// The options come from the window, keyed by the source path.
QByteArray ConversionController::OpenOptionsFor(const QString& sourcePath)
{
    return FWindow.GetPswByFilename(sourcePath);
}

void ConversionController::WaitWhilePaused()
{
    // Uses the process-wide gate that the progress dialog pauses.
    ConvertThreadHandle().WaitWhilePaused();
}

bool ConversionController::IsCancel() const
{
    return FProgress.IsCancel();
}

const std::int32_t* ConversionController::CancelFlag() const
{
    // Returns the address of the shared flag that SetCancelClick(true) raises and InitDialog
    // clears.
    return ConvertCancelFlagAddress();
}

void ConversionController::PostProgressStep()
{
    // Queued to this object's thread, so the steps arrive in posting order; while the stop
    // question is open they wait in the dialog.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!FShuttingDown)
                FProgress.RunWhenNotAsking([this] { FProgress.ProgressBarStep(1); });
        },
        Qt::QueuedConnection);
}

void ConversionController::SendConvertComplete()
{
    // While the stop question is open the completion waits for its answer;
    // the worker then returns at once and touches nothing more.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!FShuttingDown)
                FProgress.RunWhenNotAsking([this] { OnComplete(); });
        },
        Qt::BlockingQueuedConnection);
}
