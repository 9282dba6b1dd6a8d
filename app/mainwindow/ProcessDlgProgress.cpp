/*
 * Adapts the progress dialog to IAddingProgress. Each handled file moves the bar by one, a restart
 * sets a new maximum and empties the bar, and cancel reads the dialog's own flag.
 */
#include "ProcessDlgProgress.h"

#include "UnitProcessDlg.h"

void TProcessDlgProgress::Advance()
{
    FDialog.ProgressBarStep(1);
}

void TProcessDlgProgress::RestartRange(int maximum)
{
    FDialog.SetProgressMaxValue(maximum);
    FDialog.SetProgressValue(0);
}

bool TProcessDlgProgress::IsCancel() const
{
    return FDialog.IsCancel();
}
