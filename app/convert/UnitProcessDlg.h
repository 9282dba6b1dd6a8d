#pragma once

#include "ICancelSource.h"
#include "UnitLocalizedDialog.h"

#include <QPoint>

#include <atomic>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class TNVMessageBox;

// The progress dialog: a tip, a gauge and Cancel, owned by the main window
// for the whole run. Adding files polls it as an ICancelSource and a Cancel
// stops at once; a conversion (opened with the tip "Converting..." or the
// active language's ConvertingMsg) asks first, holding the worker at its
// pause gate while the question is open.
class TprocessDlg : public TLocalizedDialog, public ICancelSource
{
    Q_OBJECT

public:
    // The English tip that opens the dialog for a conversion in any language.
    static const QString ConvertingTip;

    explicit TprocessDlg(QWidget* mainWindow);

    // Prepares the dialog for a new piece of work without showing it.
    void InitDialog(int count, const QString& str);

    // InitDialog, then let pending events run and show the dialog
    // non-modally: how the main window opens it for any work.
    void OpenForWork(int count, const QString& str);

    void SetProgressMaxValue(int max);
    void SetProgressValue(int value);
    void ProgressBarStep(int inc);

    // Sets the cancel state; true also raises the conversion's cancel flag.
    void SetCancelClick(bool bClick);

    // Thread-safe: the conversion worker reads it after each file.
    [[nodiscard]] bool IsCancel() const override;

    [[nodiscard]] bool IsConvertMode() const { return bConvert; }

    // Runs action now, or after the stop question has been answered while it
    // is open, so nothing the worker reports lands while the user decides.
    // Actions keep their order.
    void RunWhenNotAsking(std::function<void()> action);

    // Placement of the stop question: centred over this dialog.
    [[nodiscard]] QPoint CalcCenterPos() const;
    void OnSetPos(int& AX, int& AY, int AWidth, int AHeight) const;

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
    void AskToStopConverting();
    void CentreOnMainWindow();
    void RunDeferred();

    QWidget* FMainWindow;
    TNVMessageBox* FQuestionBox;
    std::atomic<bool> bCancel{false};
    bool bConvert = false;
    bool FAsking = false;
    std::vector<std::function<void()>> FDeferred;
};
