#pragma once

#include "LocalizedDialog.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Tells how many files a conversion converted, names the files that need a
// word (unread pages, no text) and offers to open the destination folder; its check box switches the summary off for later
// conversions. A fresh instance serves each summary.
class CompletionDialog : public LocalizedDialog
{
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TconvertCompletedDlg")

public:
    // Modal results of the two buttons; closing the window gives neither.
    static constexpr int YesResult = 6;
    static constexpr int NoResult = 7;

    explicit CompletionDialog(QWidget* mainWindow);

    // Shows the summary line, then relabels the dialog.
    void initialize(const QString& info);

    // Lines about single files below the summary; none hides the box.
    void setNotices(const QStringList& lines);

    // When there is no folder to offer: the line and a single OK button.
    void setShortForm();

    // False once "Don't show when conversion completed" is checked.
    [[nodiscard]] bool alwaysShow() const;

    QLabel* lbl_info;
    QPlainTextEdit* txt_notices;
    QLabel* lbl_tip;
    QCheckBox* cb_alwysShow;
    QPushButton* btn_yes;
    QPushButton* btn_no;

private:
    static constexpr int ButtonWidth = 55;
    static constexpr int NoticesHeight = 120;
};
