/*
 * A main window cut down for conversion tests. It keeps the job rows and a request without files,
 * owns the progress, same-name and message dialogs as children, and owns a ConversionController
 * built over references to all of them. convert() checks a busy run, an empty list, the
 * destination and the page selection, in that order, before handing the controller a request that
 * holds the rows. The controller's finished signal turns the controls back on, stores the
 * converted count, and closes the window if an earlier close was put off. closeEvent lets the
 * controller decide whether the window may close now, later, or not at all.
 */
#pragma once

#include "ConversionController.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "PageSelection.h"
#include "ProgressDialog.h"
#include "SameNameDialog.h"

#include <QCloseEvent>
#include <QWidget>

#include <memory>

// A main window reduced to what a conversion uses: it owns the dialogs and
// the controller and starts a conversion the way the real one does.
class FakeConvertWindow : public QWidget
{
public:
    // The members are built in the order they are declared, so the three dialogs already exist
    // when the controller takes references to them.
    FakeConvertWindow()
        : progress(new ProgressDialog(this))
        , sameName(new SameNameDialog(this))
        , messages(new MessageBox(this))
        , controller(std::make_unique<ConversionController>(*this, *progress, *sameName, *messages))
    {
        resize(700, 500);
        // The callback leaves both position values untouched.
        messages->onSetPos = [](int&, int&, int, int) {};
        QObject::connect(controller.get(), &ConversionController::finished, this, [this](int converted, int) {
            controlsEnabled = true;
            // The first argument of finished is the converted count. The second is ignored.
            lastConverted = converted;
            // This only happens when closeEvent has got CloseWhenFinished, so the window closes
            // once the run is over.
            if (closeAfterConversion)
                close();
        });
        QObject::connect(controller.get(), &ConversionController::openFolderRequested, this,
                         [this] { ++openDirClicks; });
    }

    std::vector<ConversionJob> rows;
    ConversionRequest request; // everything but the files
    bool pagesValid = true;
    bool controlsEnabled = true;
    QStringList mru;
    int openDirClicks = 0;
    int lastConverted = -1;
    bool closeAfterConversion = false;

    ProgressDialog* progress;
    SameNameDialog* sameName;
    MessageBox* messages;
    std::unique_ptr<ConversionController> controller;

    // pages.ranges(total) turns the selection into ranges against this file's page count, for
    // example "2-3" out of 3 pages.
    void addRow(const QString& path, const PageSelection& pages, int total)
    {
        ConversionJob row;
        row.source = path;
        row.pages = pages.ranges(total);
        row.pageCount = total;
        rows.push_back(row);
    }

    void convert()
    {
        // A second click while a run is busy does nothing, and no box is shown.
        if (controller->isBusy())
            return;
        if (rows.empty()) {
            messages->messageDlg(FileListEmptyMsg, MessageKind::Error, QMessageBox::Yes);
            return;
        }
        // The destination is only checked when outputs do not go beside their sources.
        // checkDestination can raise its own questions and return false.
        if (!request.besideSources && !controller->checkDestination(request.outputFolder))
            return;
        if (!pagesValid) {
            messages->messageDlg(InvalidRangeMsg, MessageKind::Warning, QMessageBox::Ok);
            return;
        }
        // The rows are put into a copy, so request never holds files between runs.
        ConversionRequest full = request;
        full.files = rows;
        controlsEnabled = false;
        // The MRU list gets the output folder only when the run starts. On failure the controls
        // are turned back on at once, since no finished signal will come.
        if (controller->start(full))
            mru << request.outputFolder;
        else
            controlsEnabled = true;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        const ConversionController::CloseAnswer answer = controller->askToClose();
        if (answer != ConversionController::CloseAnswer::CloseNow) {
            // Any answer other than CloseNow keeps the window open. Only CloseWhenFinished marks
            // it to close when the run ends.
            closeAfterConversion = answer == ConversionController::CloseAnswer::CloseWhenFinished;
            event->ignore();
        }
    }
};
