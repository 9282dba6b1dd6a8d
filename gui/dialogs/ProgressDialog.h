#pragma once

#include "ICancelSource.h"
#include "LocalizedDialog.h"

#include <QPoint>

#include <atomic>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class MessageBox;
class RunControl;

// The progress dialog: a tip, a gauge and Cancel, owned by the main window
// for the whole run. Adding files polls it as an ICancelSource and a Cancel
// stops at once; a conversion asks first, holding the run's workers before
// their next file while the question is open.
class ProgressDialog : public LocalizedDialog, public ICancelSource
{
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TprocessDlg")

public:
    explicit ProgressDialog(QWidget* mainWindow);

    // Prepares the dialog for a new piece of work without showing it.
    void initDialog(int count, const QString& str);

    // initDialog, then let pending events run and show the dialog
    // non-modally: how the main window opens it for any work.
    void openForWork(int count, const QString& str);

    // openForWork for a conversion: Cancel asks first, and a confirmed stop
    // reaches the run.
    void openForConversion(int count, const QString& str, RunControl& run);

    void setProgressMaxValue(int max);
    void setProgressValue(int value);
    void progressBarStep(int inc);

    // Sets the cancel state; true also stops the conversion's run.
    void setCancelClick(bool clicked);

    // Cancel's question: true once the work is to stop (a conversion on a
    // Yes, other work at once); false on No or while the question is open.
    bool confirmStop();

    // Thread-safe: the conversion worker reads it after each file.
    [[nodiscard]] bool isCancel() const override;

    [[nodiscard]] bool isConvertMode() const { return m_run != nullptr; }

    // Runs action now, or after the stop question has been answered while it
    // is open, so nothing the worker reports lands while the user decides.
    // Actions keep their order.
    void runWhenNotAsking(std::function<void()> action);

    // Placement of the stop question: centred over this dialog.
    [[nodiscard]] QPoint calcCenterPos() const;
    void onSetPos(int& AX, int& AY, int AWidth, int AHeight) const;

    QLabel* lbl_tip;
    QProgressBar* sg_progress;
    QPushButton* btn_cancel;

public slots:
    // Escape and closing the window count as Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void btn_cancelClick();
    bool askToStopConverting();
    void centreOnMainWindow();
    void runDeferred();

    QWidget* m_mainWindow;
    MessageBox* m_questionBox;
    std::atomic<bool> cancel{false};
    RunControl* m_run = nullptr; // the conversion shown, if any
    bool m_asking = false;
    std::vector<std::function<void()>> m_deferred;
};
