#pragma once

#include "JobBuilder.h"
#include "ConversionWorker.h"
#include "JobRecord.h"

#include <QObject>

#include <atomic>
#include <thread>

class IConvertWindow;
class ISameNameDialog;
class ProgressDialog;

// Runs conversions for the main window: the checks before a start, the
// progress dialog, building the job on the window thread, the worker
// thread, and the completion with its summary. One conversion at a time.
//
// The window, the progress dialog and the same-name dialog must outlive this
// object: the window holds it as a member, which goes before its child
// widgets, and the destructor stops and waits for a running worker.
class ConversionController : public QObject, private IJobBuildHost, private IConvertWorkerHost
{
    Q_OBJECT

public:
    ConversionController(IConvertWindow& window, ProgressDialog& progress, ISameNameDialog& sameName);
    ~ConversionController() override;

    // The click on the convert image: checks, then builds and starts a job.
    void convertClicked();

    // Checks the destination folder, offering to create a missing one.
    bool checkFolder();

    // The summary after a conversion, unless switched off.
    void showCompletion(int converted, int total);

    // True when no job is built or converted. Otherwise the job is cancelled
    // and the window is closed again once its worker has finished.
    bool canClose();

    [[nodiscard]] bool isBusy() const { return m_state != State::Idle; }
    [[nodiscard]] const JobRecord& convertParam() const { return m_convertParam; }

private:
    enum class State { Idle, Checking, Building, Converting };

    bool passesChecks();
    void initConvertDlg();
    void startWorker();
    void onComplete();

    // IJobBuildHost, on the window thread
    void processPendingEvents() override;
    bool isClosing() const override;
    bool askSourceMissing() override;
    void reportInvalidSelection() override;
    void progressStep() override;
    void hideProgress() override;
    QByteArray openOptionsFor(const QString& sourcePath) override;

    // IConvertWorkerHost, on the worker thread
    void waitWhilePaused() override;
    bool isCancel() const override;
    const std::int32_t* cancelFlag() const override;
    void postProgressStep() override;
    void sendConvertComplete() override;

    IConvertWindow& m_window;
    ProgressDialog& m_progress;
    ISameNameDialog& m_sameName;
    JobRecord m_convertParam;
    State m_state = State::Idle;
    bool m_closeRequested = false;
    std::atomic<bool> m_shuttingDown{false};
    std::atomic<bool> m_workerDone{true};
    std::thread m_worker;
};
