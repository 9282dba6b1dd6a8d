#pragma once

#include "ConversionController.h"
#include "IConvertWindow.h"
#include "MessageBox.h"
#include "ProgressDialog.h"
#include "SameNameDialog.h"

#include <QCloseEvent>
#include <QHash>
#include <QWidget>

#include <memory>

// A main window reduced to what a conversion uses, owning the dialogs and
// the controller the way the real one does.
class FakeConvertWindow : public QWidget, public IConvertWindow
{
public:
    FakeConvertWindow()
        : progress(new ProgressDialog(this))
        , sameName(new SameNameDialog(this))
        , controller(std::make_unique<ConversionController>(*this, *progress, *sameName))
    {
        resize(700, 500);
    }

    QList<ConvertRow> rows;
    ConvertOptions options;
    bool pagesValid = true;
    bool alwaysShow = true;
    bool controlsEnabled = true;
    QHash<QString, QByteArray> passwords;
    QStringList mru;
    QString lastConvertFolder;
    int openDirClicks = 0;
    int blankSelectionsFixed = 0;

    ProgressDialog* progress;
    SameNameDialog* sameName;
    std::unique_ptr<ConversionController> controller;

    QWidget* dialogParent() override { return this; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    void syncRowsWithEntries() override {}
    void checkPageRangeIsAvailable() override { ++blankSelectionsFixed; }
    bool isPageList() override { return pagesValid; }
    QList<ConvertRow> convertRows() const override { return rows; }
    ConvertOptions convertOptions() const override { return options; }
    QByteArray openOptionsFor(const QString& fileName) const override { return passwords.value(fileName); }
    void setMainFormControlsEnable(bool enabled) override { controlsEnabled = enabled; }
    QMessageBox::StandardButton messageDlg(const QString& text, MessageKind type,
                                           QMessageBox::StandardButtons buttons) override
    {
        const QMessageBox::StandardButton first =
            buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return showMessageBox(this, QString(), text, type, buttons, first);
    }
    void addMRUItem(const QString& folder) override { mru << folder; }
    void setLastConvertFolder(const QString& folder) override { lastConvertFolder = folder; }
    bool showCompletion() const override { return alwaysShow; }
    void setShowCompletion(bool show) override { alwaysShow = show; }
    void btn_openDirClick() override { ++openDirClicks; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!controller->canClose())
            event->ignore();
    }
};
