#pragma once

#include "ConvertJobBuilder.h"
#include "ConvertThreadProc.h"
#include "TNVThreadParam.h"

#include <QObject>

#include <atomic>
#include <thread>

class IConvertWindow;
class ISameNameDialog;
class TprocessDlg;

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
    ConversionController(IConvertWindow& window, TprocessDlg& progress, ISameNameDialog& sameName);
    ~ConversionController() override;

    // The click on the convert image: checks, then builds and starts a job.
    void img_convertClick();

    // Checks the destination folder, offering to create a missing one.
    bool CheckFolder();

    // The summary after a conversion, unless switched off.
    void CompletedHinnt(int converted, int total);

    // True when no job is built or converted. Otherwise the job is cancelled
    // and the window is closed again once its worker has finished.
    bool CanClose();

    [[nodiscard]] bool IsBusy() const { return FState != State::Idle; }
    [[nodiscard]] const TNVThreadParam& ConvertParam() const { return FConvertParam; }

private:
    enum class State { Idle, Checking, Building, Converting };

    bool PassesChecks();
    void InitConvertDlg();
    void StartWorker();
    void OnComplete();

    // IJobBuildHost, on the window thread
    void ProcessPendingEvents() override;
    bool IsClosing() const override;
    bool AskSourceMissing() override;
    void ReportInvalidSelection() override;
    void ProgressStep() override;
    void HideProgress() override;
    QByteArray OpenOptionsFor(const QString& sourcePath) override;

    // IConvertWorkerHost, on the worker thread
    void WaitWhilePaused() override;
    bool IsCancel() const override;
    const std::int32_t* CancelFlag() const override;
    void PostProgressStep() override;
    void SendConvertComplete() override;

    IConvertWindow& FWindow;
    TprocessDlg& FProgress;
    ISameNameDialog& FSameName;
    TNVThreadParam FConvertParam;
    State FState = State::Idle;
    bool FCloseRequested = false;
    std::atomic<bool> FShuttingDown{false};
    std::atomic<bool> FWorkerDone{true};
    std::thread FWorker;
};
