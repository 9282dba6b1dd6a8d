#pragma once

#include "UnitLocalizedDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

// Tells how many files a conversion converted and offers to open the
// destination folder; its check box switches the summary off for later
// conversions. A fresh instance serves each summary.
class TconvertCompletedDlg : public TLocalizedDialog
{
    Q_OBJECT

public:
    // Modal results of the two buttons; closing the window gives neither.
    static constexpr int YesResult = 6;
    static constexpr int NoResult = 7;

    explicit TconvertCompletedDlg(QWidget* mainWindow);

    // Shows the summary line, then relabels the dialog.
    void Initialize(const QString& info);

    // When there is no folder to offer: the line and a single OK button.
    void SetShortForm();

    // False once "Don't show when conversion completed" is checked.
    [[nodiscard]] bool AlwaysShow() const;

    QLabel* lbl_info;
    QLabel* lbl_tip;
    QCheckBox* cb_alwysShow;
    QPushButton* btn_yes;
    QPushButton* btn_no;

private:
    static constexpr int ButtonWidth = 55;
};
