// The main window's side of a conversion: the checks of the list, the
// request handed to the controller, and the controls it disables meanwhile.
#include "MainWindow.h"

#include "ConversionController.h"
#include "FileListView.h"
#include "MessageTable.h"
#include "PageSelection.h"
#include "PdfProbe.h"
#include "ProgressDialog.h"
#include "SameNameDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QToolBar>

void MainWindow::createConversionController()
{
    m_conversion =
        std::make_unique<ConversionController>(*this, *m_progressDialog, *m_sameNameDialog, messageBoxObject());
    connect(m_conversion.get(), &ConversionController::finished, this, &MainWindow::conversionFinished);
    connect(m_conversion.get(), &ConversionController::showsSummaryChanged, this, &MainWindow::setShowCompletion);
    connect(m_conversion.get(), &ConversionController::openFolderRequested, this, &MainWindow::btn_openDirClick);
}

void MainWindow::convertClicked()
{
    if (m_conversion->isBusy())
        return;
    if (rowCount() == 0) {
        messageDlg(FileListEmptyMsg, MessageKind::Error, QMessageBox::Yes);
        return;
    }
    syncRowsWithEntries();
    if (!cb_originalFolder->isChecked() && !m_conversion->checkDestination(Edit_Dir->currentText()))
        return;
    checkPageRangeIsAvailable();
    if (!isPageList()) {
        messageDlg(InvalidRangeMsg, MessageKind::Warning, QMessageBox::Ok);
        return;
    }
    setMainFormControlsEnable(false);
    const ConversionRequest request = conversionRequest();
    if (!m_conversion->start(request)) {
        setMainFormControlsEnable(true);
        return;
    }
    addMRUItem(request.outputFolder);
    m_lastConvertFolder = request.outputFolder;
}

ConversionRequest MainWindow::conversionRequest() const
{
    ConversionRequest request;
    request.besideSources = cb_originalFolder->isChecked();
    request.outputFolder = Edit_Dir->currentText();
    request.format.pageMarkers = cb_writePageInfo->isChecked();
    request.format.utf16 = cbb_Encode->currentIndex() == 1;
    for (const PdfEntry& entry : m_entries) {
        ConversionJob file;
        file.source = entry.path;
        file.pages = pageRangesFor(entry.selectedPages, entry.totalPages);
        file.pageCount = entry.totalPages;
        file.openOptions = m_pdfProcess->openOptionsFor(entry.path);
        request.files.push_back(std::move(file));
    }
    return request;
}

void MainWindow::conversionFinished()
{
    setMainFormControlsEnable(true);
    if (m_closeAfterConversion) {
        m_closeAfterConversion = false;
        close();
    }
}

int MainWindow::rowCount() const
{
    return sklv_FileList->topLevelItemCount();
}

void MainWindow::setMainFormControlsEnable(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{gp_convert, xpnl_SelectPages, mmb_MainMenuBar,
                                                            pnl_FileList, tlbrx_ToolBar, xpnl_option})
        control->setEnabled(enabled);
}

QMessageBox::StandardButton MainWindow::messageDlg(const QString& text, MessageKind type,
                                                   QMessageBox::StandardButtons buttons)
{
    return messageBoxObject().messageDlg(text, type, buttons);
}

void MainWindow::setShowCompletion(bool show)
{
    m_showCompletion = show;
    mi_IsAlwaysShow->setChecked(show);
    m_conversion->setShowsSummary(show);
}
