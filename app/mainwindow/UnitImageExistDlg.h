#pragma once

#include "UnitLocalizedDialog.h"
#include "UnitReportListView.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;

// Lists the files an adding operation could not take, each with its reason.
// Created for one report, shown modally and destroyed.
class TimageExistDlg : public TLocalizedDialog {
    Q_OBJECT

public:
    explicit TimageExistDlg(QWidget *parent = nullptr);

    // One row per path: already listed, cannot be opened, password prompt
    // cancelled, in that order. Relabels the dialog in the active language
    // afterwards, so a language file has the last word.
    void FillFileList(const QStringList &existFiles, const QStringList &invalidFiles,
                      const QStringList &InvalidPassword);

    QLabel *lbl_fileList;
    QPushButton *btn_Ok;
    QGroupBox *gb_fileList;
    TReportListView *lv1;

private:
    void AddRows(const QStringList &paths, const QString &type);
};
