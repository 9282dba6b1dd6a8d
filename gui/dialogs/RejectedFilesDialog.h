#pragma once

#include "LocalizedDialog.h"
#include "ReportListView.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;

// Lists the files an adding operation could not take, each with its reason.
// Created for one report, shown modally and destroyed.
class RejectedFilesDialog : public LocalizedDialog {
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TimageExistDlg")

public:
    explicit RejectedFilesDialog(QWidget *parent = nullptr);

    // One row per path: already listed, cannot be opened, password prompt
    // cancelled, in that order. Relabels the dialog in the active language
    // afterwards, so a language file has the last word.
    void fillFileList(const QStringList &existFiles, const QStringList &invalidFiles,
                      const QStringList &invalidPassword);

    QLabel *lbl_fileList;
    QPushButton *btn_Ok;
    QGroupBox *gb_fileList;
    ReportListView *lv1;

private:
    void addRows(const QStringList &paths, const QString &type);
};
