/*
 * Passes the adding's progress to the dialog: each advance steps the bar by one, and a new range
 * restarts it at zero.
 */
#include "AddingProgress.h"

#include "ProgressDialog.h"

void AddingProgress::advance()
{
    m_dialog.progressBarStep(1);
}

void AddingProgress::restartRange(int maximum)
{
    m_dialog.setProgressMaxValue(maximum);
    m_dialog.setProgressValue(0);
}

bool AddingProgress::isCancel() const
{
    return m_dialog.isCancel();
}
