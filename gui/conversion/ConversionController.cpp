#include "ConversionController.h"

#include "CompletionSummary.h"
#include "CancelFlag.h"
#include "PauseGate.h"
#include "IConvertWindow.h"
#include "ISameNameDialog.h"
#include "CompletionDialog.h"
#include "MessageTable.h"
#include "ProgressDialog.h"
#include "PathUtils.h"

#include <QCoreApplication>
#include <QWidget>

#include <chrono>

ConversionController::ConversionController(IConvertWindow& window, ProgressDialog& progress, ISameNameDialog& sameName)
    : m_window(window)
    , m_progress(progress)
    , m_sameName(sameName)
{
}

ConversionController::~ConversionController()
{
    if (!m_worker.joinable())
        return;
    // The worker may be blocked handing over its completion, which needs this
    // thread: deliver its calls here (they do nothing now) until it ends.
    m_shuttingDown = true;
    m_progress.setCancelClick(true);
    conversionPauseGate().resume();
    while (!m_workerDone) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_worker.join();
}

void ConversionController::convertClicked()
{
    // A click delivered while the progress dialog processes events must not
    // start a second conversion.
    if (m_state != State::Idle)
        return;
    m_state = State::Checking;
    if (!passesChecks()) {
        m_state = State::Idle;
        return;
    }
    m_state = State::Building;
    m_closeRequested = false;
    initConvertDlg();
    m_window.setMainFormControlsEnable(false);
    buildJob(m_convertParam, m_window.convertRows(), m_window.convertOptions(), *this, m_sameName);
    startWorker();
    const QString folder = m_window.convertOptions().destFolder;
    m_window.addMRUItem(folder);
    m_window.setLastConvertFolder(folder);
}

bool ConversionController::passesChecks()
{
    if (m_window.rowCount() == 0) {
        m_window.messageDlg(FileListEmptyMsg, MessageKind::Error, QMessageBox::Yes);
        return false;
    }
    m_window.syncRowsWithEntries();
    if (!checkFolder())
        return false;
    m_window.checkPageRangeIsAvailable();
    if (!m_window.isPageList()) {
        m_window.messageDlg(InvalidRangeMsg, MessageKind::Warning, QMessageBox::Ok);
        return false;
    }
    return true;
}

bool ConversionController::checkFolder()
{
    const ConvertOptions options = m_window.convertOptions();
    if (options.saveInSameFolder)
        return true;
    switch (getFolderState(options.destFolder)) {
    case FolderStateEmpty:
        m_window.messageDlg(SpecifiedFolderEmptyMsg, MessageKind::Error, QMessageBox::Yes);
        return false;
    case FolderStateReadOnly:
        m_window.messageDlg(AccessDeniedMsg, MessageKind::Error, QMessageBox::Ok);
        return false;
    case FolderStateMissing:
        if (m_window.messageDlg(DestFolderNotEACMsg, MessageKind::Error, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
        createFolderPath(options.destFolder);
        if (getFolderState(options.destFolder) != FolderStateWritable) {
            m_window.messageDlg(FailToCreateFolder, MessageKind::Error, QMessageBox::Ok);
            return false;
        }
        return true;
    default:
        return true;
    }
}

void ConversionController::initConvertDlg()
{
    m_progress.openForWork(m_window.rowCount(), ConvertingMsg);
}

void ConversionController::startWorker()
{
    // The previous worker ended right after handing over its completion.
    if (m_worker.joinable())
        m_worker.join();
    m_state = State::Converting;
    m_workerDone = false;
    m_worker = std::thread([this] {
        runConversion(m_convertParam, *this);
        m_workerDone = true;
    });
}

void ConversionController::onComplete()
{
    m_progress.hide();
    if (!m_closeRequested && m_window.showCompletion())
        showCompletion(m_convertParam.convertedCount, m_convertParam.totalCount);
    m_window.setMainFormControlsEnable(true);
    m_state = State::Idle;
    if (m_closeRequested) {
        m_closeRequested = false;
        // Queued, so the worker has left its completion call before the
        // window closes and destroys this object.
        QMetaObject::invokeMethod(m_window.dialogParent(), &QWidget::close, Qt::QueuedConnection);
    }
}

void ConversionController::showCompletion(int converted, int total)
{
    if (converted < 0 || !m_window.showCompletion())
        return;
    CompletionDialog dialog(m_window.dialogParent());
    dialog.initialize(completedSummaryText(converted, total, ConvertedMsg));
    if (useShortCompletionForm(m_window.convertOptions().saveInSameFolder, converted))
        dialog.setShortForm();
    if (QWidget* window = m_window.dialogParent()) {
        dialog.adjustSize();
        dialog.move(window->frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    if (dialog.exec() == CompletionDialog::YesResult)
        m_window.btn_openDirClick();
    m_window.setShowCompletion(dialog.alwaysShow());
}

bool ConversionController::canClose()
{
    if (m_state == State::Idle)
        return true;
    m_closeRequested = true;
    m_progress.setCancelClick(true);
    return false;
}

void ConversionController::processPendingEvents()
{
    QCoreApplication::processEvents();
}

bool ConversionController::isClosing() const
{
    return m_closeRequested;
}

bool ConversionController::askSourceMissing()
{
    return m_window.messageDlg(SourceFileNotExistMsg, MessageKind::Warning, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void ConversionController::reportInvalidSelection()
{
    m_window.messageDlg(InvalidInputNumMsg, MessageKind::Warning, QMessageBox::Yes);
}

void ConversionController::progressStep()
{
    m_progress.progressBarStep(1);
}

void ConversionController::hideProgress()
{
    m_progress.hide();
}

QByteArray ConversionController::openOptionsFor(const QString& sourcePath)
{
    return m_window.openOptionsFor(sourcePath);
}

void ConversionController::waitWhilePaused()
{
    conversionPauseGate().waitWhilePaused();
}

bool ConversionController::isCancel() const
{
    return m_progress.isCancel();
}

const std::int32_t* ConversionController::cancelFlag() const
{
    return convertCancelFlagAddress();
}

void ConversionController::postProgressStep()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_shuttingDown)
                m_progress.runWhenNotAsking([this] { m_progress.progressBarStep(1); });
        },
        Qt::QueuedConnection);
}

void ConversionController::sendConvertComplete()
{
    // While the stop question is open the completion waits for its answer;
    // the worker then returns at once and touches nothing more.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_shuttingDown)
                m_progress.runWhenNotAsking([this] { onComplete(); });
        },
        Qt::BlockingQueuedConnection);
}
