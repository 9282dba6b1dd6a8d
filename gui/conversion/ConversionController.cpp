/*
 * Drives one conversion from the window thread. start opens the progress dialog, names the outputs
 * folder by folder with OutputNamer and the same-name dialog, then runs a ConversionRun on a
 * worker thread that shares a RunControl with the dialog and the controller. The worker sends one
 * progress step per finished file and then its reports back as queued calls. onWorkerFinished
 * joins the thread, drops the RunControl, emits filesReported and finished, and shows the summary
 * unless the window is closing. m_control is set from start until onWorkerFinished, and askToClose
 * and the destructor rely on that.
 */
#include "ConversionController.h"

#include "CompletionDialog.h"
#include "CompletionSummary.h"
#include "ConversionRun.h"
#include "ISameNameDialog.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "OutputNamer.h"
#include "PathUtils.h"
#include "ProgressDialog.h"
#include "RunSummary.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <memory>

namespace {

// Tip the same-name dialog shows whenever it asks about a taken output name.
const QString kSameNameTip = QStringLiteral("The file already exists");

// Hands each finished file to the window thread as one progress step.
class ProgressSteps : public RunObserver {
public:
    // Lives on the worker's stack for the length of the run; context is the controller, which owns
    // the queued calls.
    ProgressSteps(QObject& context, ProgressDialog& progress) : m_context(context), m_progress(progress) {}

    // Runs on the worker thread, so it touches no widget itself: the step is carried out later on
    // the context object's thread, through the progress dialog's runWhenNotAsking, the same path
    // the final report takes.
    void fileDone(const FileReport&, const ProgressSnapshot&) override
    {
        ProgressDialog* progress = &m_progress;
        // Queued to the controller, so a step posted after it is gone is dropped.
        QMetaObject::invokeMethod(
            &m_context, [progress] { progress->runWhenNotAsking([progress] { progress->progressBarStep(1); }); },
            Qt::QueuedConnection);
    }

private:
    QObject& m_context;
    ProgressDialog& m_progress;
};

} // namespace

ConversionController::ConversionController(QWidget& window, ProgressDialog& progress, ISameNameDialog& sameName,
                                           MessageBox& messages)
    : m_window(window), m_progress(progress), m_sameName(sameName), m_messages(messages)
{
}

ConversionController::~ConversionController()
{
    // Nothing to stop when no worker was started, or when onWorkerFinished has already joined it.
    if (!m_worker.joinable())
        return;
    // The worker reports only through queued calls, which Qt drops once
    // this object is gone, so it ends without needing this thread.
    m_control->requestStop();
    // resume comes after requestStop, so a worker held by the control sees the stop once it goes
    // on, and join does not wait forever.
    m_control->resume();
    m_worker.join();
}

// m_control also covers the stretch before the worker exists, while chooseOutputs shows dialogs;
// isBusy alone would be false then.
bool ConversionController::start(const ConversionRequest& request, const QHash<QString, QString>& subfolders)
{
    // A click delivered while a dialog of this conversion runs its own event
    // loop must not start a second one.
    if (isBusy() || m_control)
        return false;
    m_control = std::make_unique<RunControl>();
    m_total = static_cast<int>(request.files.size());
    m_besideSources = request.besideSources;
    m_closing = false;
    m_progress.openForConversion(m_total, ConvertingMsg, *m_control);
    std::optional<std::vector<ConversionJob>> jobs = chooseOutputs(request, subfolders);
    // A cancelled naming still starts a worker with no jobs, so finished() and the summary come
    // through the usual path and report the run as cancelled.
    m_namingCancelled = !jobs;
    if (!jobs)
        m_progress.hide();
    // Files left out before the run, by presentFiles or by the naming. For example, 10 listed
    // files and 7 named jobs give 3; a cancelled naming gives 0.
    m_skippedBefore = jobs ? m_total - static_cast<int>(jobs->size()) : 0;
    startWorker(jobs.value_or(std::vector<ConversionJob>{}), request.format);
    return true;
}

// Each refusal shows its own message before returning false; states not listed, such as writable,
// pass.
bool ConversionController::checkDestination(const QString& folder)
{
    switch (getFolderState(folder)) {
    case FolderStateEmpty:
        m_messages.messageDlg(SpecifiedFolderEmptyMsg, MessageKind::Error, QMessageBox::Yes);
        return false;
    case FolderStateReadOnly:
        m_messages.messageDlg(AccessDeniedMsg, MessageKind::Error, QMessageBox::Ok);
        return false;
    case FolderStateMissing:
        if (m_messages.messageDlg(DestFolderNotEACMsg, MessageKind::Confirmation, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
        // The result of createFolderPath is not used; the folder state is read again to learn
        // whether it worked.
        createFolderPath(folder);
        if (getFolderState(folder) != FolderStateWritable) {
            m_messages.messageDlg(FailToCreateFolder, MessageKind::Error, QMessageBox::Ok);
            return false;
        }
        return true;
    default:
        return true;
    }
}

// The files that still exist. The first missing one is reported, and the
// question comes back for later ones until the user answers Yes.
std::vector<ConversionJob> ConversionController::presentFiles(const std::vector<ConversionJob>& files)
{
    // Missing files are always left out. After the first Yes, later missing files pass without a
    // question; each No asks again at the next missing one.
    std::vector<ConversionJob> present;
    bool missingReported = false;
    for (const ConversionJob& file : files) {
        if (QFileInfo::exists(file.source)) {
            present.push_back(file);
        } else if (!missingReported) {
            missingReported = m_messages.messageDlg(SourceFileNotExistMsg, MessageKind::Confirmation,
                                                    QMessageBox::Yes | QMessageBox::No)
                              == QMessageBox::Yes;
        }
    }
    return present;
}

// Names the outputs folder by folder: one namer per output folder, in the
// order the folders first appear; the jobs keep their list order.
std::optional<std::vector<ConversionJob>> ConversionController::chooseOutputs(
    const ConversionRequest& request, const QHash<QString, QString>& subfolders)
{
    // Shows the same-name dialog for one taken name and returns the button code together with the
    // apply-to-all check.
    const SameNameAsker ask = [this](const QString& takenName) {
        m_sameName.initialize(kSameNameTip, true);
        m_sameName.setFileName(takenName);
        const int code = m_sameName.showModal();
        return SameNameAnswer{code, m_sameName.getApplyToALL()};
    };
    const std::vector<ConversionJob> present = presentFiles(request.files);
    // QHash::value gives an empty string for a source without an entry, so all such sources form
    // one group that goes to the output folder itself.
    QStringList folders; // below the output folder, in order of appearance
    for (const ConversionJob& job : present) {
        if (!folders.contains(subfolders.value(job.source)))
            folders.append(subfolders.value(job.source));
    }
    // Each slot is filled by its group through places. For example, present A(x), B(y), C(x) gives
    // folders [x, y], and group x is A and C with places 0 and 2.
    std::vector<ConversionJob> named(present.size());
    for (const QString& subfolder : folders) {
        std::vector<ConversionJob> group;
        std::vector<std::size_t> places;
        for (std::size_t index = 0; index < present.size(); ++index) {
            if (subfolders.value(present[index].source) == subfolder) {
                group.push_back(present[index]);
                places.push_back(index);
            }
        }
        QString folder; // empty: beside each source
        if (!request.besideSources)
            folder = subfolder.isEmpty() ? request.outputFolder : QDir(request.outputFolder).filePath(subfolder);
        OutputNamer namer(folder, ask, [](const QString& name) { return QFileInfo::exists(name); }, &m_sameName);
        std::optional<std::vector<ConversionJob>> groupNamed = nameOutputs(std::move(group), namer);
        // One cancelled group cancels the whole naming, the groups already named included; folders
        // made for earlier groups stay.
        if (!groupNamed)
            return std::nullopt;
        // A folder is made only after its group has been named. An empty folder means beside the
        // sources, so nothing is made.
        if (!folder.isEmpty())
            QDir().mkpath(folder);
        for (std::size_t index = 0; index < places.size(); ++index)
            named[places[index]] = std::move((*groupNamed)[index]);
    }
    return named;
}

// The worker gets the RunControl as a raw pointer, while m_control keeps ownership until
// onWorkerFinished. The reports go into a shared_ptr so that every copy of the queued lambda
// refers to the same vector.
void ConversionController::startWorker(std::vector<ConversionJob> jobs, TextFormat format)
{
    m_worker = std::thread([this, jobs = std::move(jobs), format, control = m_control.get()]() mutable {
        ConversionRun run(std::move(jobs), format, *control);
        ProgressSteps steps(*this, m_progress);
        auto reports = std::make_shared<const std::vector<FileReport>>(run.run(RunPolicy{}, steps));
        // Posted to this object, so Qt drops the call when the controller is gone first, as the
        // destructor relies on.
        QMetaObject::invokeMethod(
            this, [this, reports] { m_progress.runWhenNotAsking([this, reports] { onWorkerFinished(*reports); }); },
            Qt::QueuedConnection);
    });
}

void ConversionController::onWorkerFinished(const std::vector<FileReport>& reports)
{
    // Called from the worker's final queued call, so the thread is at or past its end and the join
    // does not block for long.
    m_worker.join();
    // Read before m_control is reset, because stopRequested comes from the control.
    const bool cancelled = m_namingCancelled || m_control->stopRequested();
    m_control.reset();
    m_progress.hide();
    emit filesReported(reports, cancelled);
    // m_closing comes from askToClose: the window is closing, so no summary dialog is shown.
    if (!m_closing)
        showSummary(reports, cancelled);
    // finished comes only after the modal summary has closed, or at once when no summary is shown.
    emit finished(static_cast<int>(countOutcome(reports, FileOutcome::Converted)), m_total);
}

void ConversionController::showSummary(const std::vector<FileReport>& reports, bool cancelled)
{
    if (!m_showSummary)
        return;
    // Converted and skipped come from the reports plus the files left out before the run; for
    // example, 2 left out and 1 SkippedExisting give 3 skipped.
    const RunTally tally = tallyRun(reports, m_total, m_skippedBefore, cancelled);
    CompletionDialog dialog(&m_window);
    dialog.initialize(runSummaryLine(tally));
    dialog.setNotices(runNoticeLines(reports, m_recognising));
    if (useShortCompletionForm(m_besideSources, tally.converted))
        dialog.setShortForm();
    dialog.adjustSize();
    // Centres the dialog on the window's frame; it is sized by adjustSize first so its width and
    // height are final.
    dialog.move(m_window.frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    if (dialog.exec() == CompletionDialog::YesResult)
        emit openFolderRequested();
    // The dialog's always-show check is kept; setShowsSummary emits showsSummaryChanged only when
    // the value differs.
    setShowsSummary(dialog.alwaysShow());
}

void ConversionController::setShowsSummary(bool show)
{
    if (show == m_showSummary)
        return;
    m_showSummary = show;
    emit showsSummaryChanged(show);
}

ConversionController::CloseAnswer ConversionController::askToClose()
{
    // No run, or the run has already finished: the window may close.
    if (!m_control)
        return CloseAnswer::CloseNow;
    if (!m_progress.confirmStop())
        return CloseAnswer::StayOpen;
    // The run may have ended while the question was open.
    if (!m_control)
        return CloseAnswer::CloseNow;
    // The window must now wait for finished(); the flag keeps onWorkerFinished from showing the
    // summary.
    m_closing = true;
    return CloseAnswer::CloseWhenFinished;
}
