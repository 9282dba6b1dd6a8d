#pragma once

#include "ISameNameDialog.h"
#include "LocalizedDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

// Asks what to do with an output name that is already taken: Rename,
// Overwrite, Skip or Cancel the rest of the job, optionally for all further
// collisions. One instance serves the whole run.
class SameNameDialog : public LocalizedDialog, public ISameNameDialog
{
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TSameNameMsgDlg")

public:
    explicit SameNameDialog(QWidget* mainWindow);

    void initialize(const QString& tip, bool applyToAll) override;

    // Shows the path fitted into lbl_fileName, then relabels the dialog.
    void setFileName(const QString& fileName) override;

    int showModal() override;
    [[nodiscard]] bool getApplyToALL() const override;

    QLabel* lbl_tip;
    QLabel* lbl_fileName;
    QCheckBox* cb_applytoall;
    QPushButton* btn_Rename;
    QPushButton* btn_Overwrite;
    QPushButton* btn_Skip;
    QPushButton* btn_Cancel;

public slots:
    // There is no close box; closing by other means (Escape) cancels.
    void reject() override;

private:
    static constexpr int ButtonWidth = 75;
};
