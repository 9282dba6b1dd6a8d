/*
 * Stands in for the main window in conversion tests: it answers IConvertWindow from plain public
 * fields a test sets, and records what the controller does to it. The progress and same-name
 * dialogs are real widgets parented to this window, and the ConversionController is built on
 * references to the window and both dialogs. A test fills rows and options, drives the controller,
 * then reads the counters, mru, lastConvertFolder and controlsEnabled. Closing the window asks the
 * controller first.
 */
#pragma once

#include "ConversionController.h"
#include "IConvertWindow.h"
#include "UnitMessageBox.h"
#include "UnitProcessDlg.h"
#include "UnitSameNameMessage.h"

#include <QCloseEvent>
#include <QHash>
#include <QWidget>

#include <memory>

// A main window reduced to what a conversion uses, owning the dialogs and
// the controller the way the real one does.
class FakeConvertWindow : public QWidget, public IConvertWindow
{
public:
    // Members are initialised in declaration order, progress and sameName before controller, so
    // both dialogs exist when the controller takes its references; as a member, controller is also
    // destroyed before the QWidget base deletes the child dialogs.
    FakeConvertWindow()
        : progress(new TprocessDlg(this))
        , sameName(new TSameNameMsgDlg(this))
        , controller(std::make_unique<ConversionController>(*this, *progress, *sameName))
    {
        resize(700, 500);
    }

    // Inputs the interface hands to the controller; a test sets them before starting a conversion.
    QList<TConvertRow> rows;
    TConvertOptions options;
    bool pagesValid = true;
    bool alwaysShow = true;
    bool controlsEnabled = true;
    QHash<QString, QByteArray> passwords;
    QStringList mru;
    QString lastConvertFolder;
    // Counts of calls the controller made, read by tests afterwards.
    int openDirClicks = 0;
    int blankSelectionsFixed = 0;

    TprocessDlg* progress;
    TSameNameMsgDlg* sameName;
    std::unique_ptr<ConversionController> controller;

    QWidget* Window() override { return this; }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    void MakeInterfaceSameWithData() override {}
    // Counts the call instead of changing any selection.
    void CheckPageRangeIsAvailable() override { ++blankSelectionsFixed; }
    bool CheckPageRange() override { return pagesValid; }
    QList<TConvertRow> ConvertRows() const override { return rows; }
    TConvertOptions ConvertOptions() const override { return options; }
    // A file without an entry gets an empty QByteArray.
    QByteArray GetPswByFilename(const QString& fileName) const override { return passwords.value(fileName); }
    void SetMainFormControlsEnable(bool Able) override { controlsEnabled = Able; }
    QMessageBox::StandardButton MessageDlg(const QString& text, TMsgDlgType type,
                                           QMessageBox::StandardButtons buttons) override
    {
        // Yes becomes the default button when it is offered, otherwise Ok.
        const QMessageBox::StandardButton first =
            buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return ShowMessageBox(this, QString(), text, type, buttons, first);
    }
    void AddMRUItem(const QString& folder) override { mru << folder; }
    void SetLastConvertFolder(const QString& folder) override { lastConvertFolder = folder; }
    bool IsAlwaysShow() const override { return alwaysShow; }
    void SetIsAlwaysShow(bool show) override { alwaysShow = show; }
    void btn_openDirClick() override { ++openDirClicks; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // While the controller refuses, the close is ignored and the window stays open.
        if (!controller->CanClose())
            event->ignore();
    }
};
