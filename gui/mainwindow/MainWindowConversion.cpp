// The main window's side of a conversion: the checks of the list, the
// request handed to the controller, and the controls it disables meanwhile.
#include "MainWindow.h"

#include "ConversionController.h"
#include "ConvertPanel.h"
#include "FileListView.h"
#include "FolderStructure.h"
#include "MainWindowCommands.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "OutputOptionsPanel.h"
#include "PageListInput.h"
#include "PageSelectionPanel.h"
#include "PdfListModel.h"
#include "PdfProbe.h"
#include "ProgressDialog.h"
#include "SameNameDialog.h"

#include <algorithm>

// The controller is handed the window, both dialogs and the message box by reference. Its finished
// signal is what turns the controls back on after startConversion turned them off.
void MainWindow::createConversionController(ProgressDialog& progress, SameNameDialog& sameName)
{
    m_conversion = std::make_unique<ConversionController>(*this, progress, sameName, *m_messageBox);
    connect(m_conversion.get(), &ConversionController::finished, this, &MainWindow::conversionFinished);
    // The controller's summary setting is mirrored into the check mark of "Always show conversion
    // completed dialog", so the menu and the controller agree.
    connect(m_conversion.get(), &ConversionController::showsSummaryChanged, this,
            [this](bool show) { m_commands->setShowsCompletion(show); });
    connect(m_conversion.get(), &ConversionController::openFolderRequested, this, &MainWindow::openDestinationFolder);
    connect(m_conversion.get(), &ConversionController::filesReported, this, &MainWindow::showResults);
}

void MainWindow::startConversion()
{
    // A request that comes while a conversion runs, or a list that fails the checks, changes
    // nothing: no control is disabled and no result is cleared.
    if (m_conversion->isBusy() || !conversionCanStart())
        return;
    // The controls go off before anything is handed to the controller. If start refuses, the next
    // lines turn them back on; otherwise conversionFinished does.
    setControlsEnabled(false);
    const ConversionRequest request = conversionRequest();
    m_conversion->setShowsSummary(showCompletion());
    m_conversion->setRecognisesText(m_outputOptions->recognisesText());
    // The previous run's results are cleared first, so showResults marks only what this run
    // reports.
    m_files->clearResults();
    // A refused start leaves the recent folders and the last convert folder as they were.
    if (!m_conversion->start(request, outputSubfolders())) {
        setControlsEnabled(true);
        return;
    }
    // Only a started conversion records its folder. m_lastConvertFolder is where browseDestination
    // starts its folder picker.
    m_convertPanel->addRecentFolder(request.outputFolder);
    m_lastConvertFolder = request.outputFolder;
}

// The checks in the order the user meets them: a list, a destination that
// takes files, page selections the converter accepts.
bool MainWindow::conversionCanStart()
{
    if (m_files->rowCount() == 0) {
        messageDlg(FileListEmptyMsg, MessageKind::Error, QMessageBox::Yes);
        return false;
    }
    // The destination is checked only when output does not go beside each source file.
    if (!m_convertPanel->savesInSameFolder() && !m_conversion->checkDestination(m_convertPanel->destinationFolder()))
        return false;
    // Blank page lists and row selections are filled in first, so the validity check runs on the
    // same selections the request will carry.
    m_pageSelection->fillBlankPageList();
    m_files->fillBlankSelections();
    if (!allSelectionsValid(m_files->entries())) {
        messageDlg(InvalidRangeMsg, MessageKind::Warning, QMessageBox::Ok);
        return false;
    }
    return true;
}

// One job per row, in list order. Each job's ranges are resolved against that file's page count,
// and every job gets the same recognition setting.
ConversionRequest MainWindow::conversionRequest() const
{
    ConversionRequest request;
    request.besideSources = m_convertPanel->savesInSameFolder();
    request.outputFolder = m_convertPanel->destinationFolder();
    request.format.pageMarkers = m_outputOptions->pageMarkers();
    request.format.utf16 = m_outputOptions->isUtf16();
    for (const PdfEntry& entry : m_files->entries()) {
        ConversionJob file;
        file.source = entry.path;
        file.pages = entry.selection.ranges(entry.totalPages);
        file.pageCount = entry.totalPages;
        file.openOptions = m_probe->openOptionsFor(entry.path);
        file.recognition = m_outputOptions->recognition();
        request.files.push_back(std::move(file));
    }
    return request;
}

// With "Keep folder structure", where each file from an added folder sits
// below it.
QHash<QString, QString> MainWindow::outputSubfolders() const
{
    QHash<QString, QString> subfolders;
    // With the option off, or with output beside the sources, the map stays empty, so start gets
    // no subfolders.
    if (!m_convertPanel->keepsFolderStructure() || m_convertPanel->savesInSameFolder())
        return subfolders;
    for (const PdfEntry& entry : m_files->entries())
        subfolders.insert(entry.path, subfolderOf(entry.path, entry.addedFolder));
    return subfolders;
}

// Each row says what became of its file; rows are found by path, since the
// report covers only the files that reached the converter.
void MainWindow::showResults(const std::vector<FileReport>& reports, bool cancelled)
{
    // Each row searches the whole report. A row with no report passes a null pointer, and
    // rowResultOf decides its result from that and cancelled.
    for (int row = 0; row < m_files->rowCount(); ++row) {
        const QString& path = m_files->entry(row).path;
        const auto report = std::find_if(reports.cbegin(), reports.cend(),
                                         [&path](const FileReport& file) { return file.source == path; });
        m_files->setResult(row, rowResultOf(report == reports.cend() ? nullptr : &*report, cancelled));
    }
}

void MainWindow::conversionFinished()
{
    setControlsEnabled(true);
    // The flag is cleared before close(), so a later close does not act on a request already
    // served.
    if (m_closeAfterConversion) {
        m_closeAfterConversion = false;
        close();
    }
}

void MainWindow::setControlsEnabled(bool enabled)
{
    m_commands->setBarsEnabled(enabled);
    // The file list is disabled through its parent frame, which takes everything inside that frame
    // with it.
    for (QWidget* control : std::initializer_list<QWidget*>{m_convertPanel, m_pageSelection, m_outputOptions,
                                                            m_fileList->parentWidget()})
        control->setEnabled(enabled);
}

// Every message box of the window goes through the shared m_messageBox.
QMessageBox::StandardButton MainWindow::messageDlg(const QString& text, MessageKind type,
                                                   QMessageBox::StandardButtons buttons)
{
    return m_messageBox->messageDlg(text, type, buttons);
}
