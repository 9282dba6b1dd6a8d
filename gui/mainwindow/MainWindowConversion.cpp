// The main window's side of a conversion: what the controller reads from the
// list and the panels, and the controls it disables while it runs.
#include "MainWindow.h"

#include "ConversionController.h"
#include "ConvertPanel.h"
#include "FileListView.h"
#include "MainWindowCommands.h"
#include "MessageBox.h"
#include "OutputOptionsPanel.h"
#include "PageSelectionPanel.h"
#include "PdfListModel.h"
#include "PdfProbe.h"

void MainWindow::startConversion()
{
    m_conversion->convertClicked();
}

int MainWindow::rowCount() const
{
    return m_files->rowCount();
}

void MainWindow::syncRowsWithEntries()
{
    // The view follows the model by itself.
}

void MainWindow::checkPageRangeIsAvailable()
{
    m_pageSelection->fillBlankPageList();
    m_files->fillBlankSelections();
}

bool MainWindow::isPageList()
{
    return allSelectionsValid(m_files->entries());
}

QList<ConvertRow> MainWindow::convertRows() const
{
    QList<ConvertRow> rows;
    rows.reserve(m_files->rowCount());
    for (const PdfEntry& file : m_files->entries()) {
        const QString pages = file.selection.isAllPages() ? AllPagesSelection : file.selection.pageListText();
        rows.append({file.path, pages, QString::number(file.totalPages)});
    }
    return rows;
}

ConvertOptions MainWindow::convertOptions() const
{
    ConvertOptions options;
    options.saveInSameFolder = m_convertPanel->savesInSameFolder();
    options.destFolder = m_convertPanel->destinationFolder();
    options.pageMarkers = m_outputOptions->pageMarkers();
    options.utf16 = m_outputOptions->isUtf16();
    return options;
}

QByteArray MainWindow::openOptionsFor(const QString& fileName) const
{
    return m_probe->openOptionsFor(fileName);
}

void MainWindow::setMainFormControlsEnable(bool enabled)
{
    m_commands->setBarsEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{m_convertPanel, m_pageSelection, m_outputOptions,
                                                            m_fileList->parentWidget()})
        control->setEnabled(enabled);
}

QMessageBox::StandardButton MainWindow::messageDlg(const QString& text, MessageKind type,
                                                   QMessageBox::StandardButtons buttons)
{
    return m_messageBox->messageDlg(text, type, buttons);
}

void MainWindow::addMRUItem(const QString& folder)
{
    m_convertPanel->addRecentFolder(folder);
}

void MainWindow::setLastConvertFolder(const QString& folder)
{
    m_lastConvertFolder = folder;
}

void MainWindow::setShowCompletion(bool show)
{
    m_commands->setShowsCompletion(show);
}

void MainWindow::btn_openDirClick()
{
    openDestinationFolder();
}
