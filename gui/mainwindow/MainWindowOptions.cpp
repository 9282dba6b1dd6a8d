// The page selection of the selected file and the destination folder in the
// main window.
#include "MainWindow.h"

#include "ConvertPanel.h"
#include "FileListView.h"
#include "FolderPathInput.h"
#include "FolderPickerDialog.h"
#include "MessageTable.h"
#include "PageSelectionPanel.h"
#include "PdfListModel.h"

#include <QFileInfo>

// The panel always shows the current row, however it became current, and
// is off while no row is selected.
void MainWindow::showRowSelection()
{
    const int row = m_fileList->selectedRow();
    m_pageSelection->setChoiceEnabled(row >= 0);
    if (row >= 0)
        m_pageSelection->showSelection(m_files->entry(row).selection);
}

// "Page" chosen: a row with a page list shows it; a row with all pages takes
// the list in the edit.
void MainWindow::applyPageListChoice()
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return;
    const PageSelection& selection = m_files->entry(row).selection;
    if (!selection.isAllPages())
        m_pageSelection->setPageListText(selection.pageListText());
    else
        storeSelection(m_pageSelection->selection());
}

// One choice in the panel applies to every selected row.
void MainWindow::storeSelection(const PageSelection& selection)
{
    for (const int row : m_fileList->selectedRowNumbers())
        m_files->setSelection(row, selection);
}

void MainWindow::reportRejectedPageList()
{
    const int row = m_fileList->selectedRow();
    QString text = InvalidRangeMsg;
    if (row >= 0)
        text += QLatin1Char('\n') + PageCountMsg.arg(m_files->entry(row).totalPages);
    messageDlg(text, MessageKind::Error, QMessageBox::Ok);
}

void MainWindow::openOrSay(const QString& path)
{
    if (!m_urlOpener(path))
        messageDlg(NoProgramMsg + path, MessageKind::Error, QMessageBox::Ok);
}

void MainWindow::browseDestination()
{
    QString folder = browseStartFolder(m_convertPanel->destinationFolder(), m_lastConvertFolder);
    bool subFolders = false;
    if (selectFolder(this, folder, subFolders, SelectFolderMsg, ShowNewFolder | ShowOk | ShowCancel))
        m_convertPanel->setDestinationFolder(folder);
}

void MainWindow::openDestinationFolder()
{
    const QString folder = m_convertPanel->destinationFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        messageDlg(DestFolderNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else
        openOrSay(folder);
}
