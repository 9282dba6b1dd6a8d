// The file list of the main window: removing, opening, and the rules that
// enable the list commands.
#include "MainWindow.h"

#include "FileListRules.h"
#include "FileListView.h"
#include "MainWindowCommands.h"
#include "MessageTable.h"
#include "PdfListModel.h"
#include "OutputNaming.h"
#include "PdfProbe.h"

#include <QFileInfo>

void MainWindow::updateRemoveCommands()
{
    // removeControlsUpdate returns no value when the current state already fits the row count, so
    // the setter runs only on a change.
    if (const std::optional<bool> enabled =
            removeControlsUpdate(m_files->rowCount(), m_commands->isRemoveEnabled()))
        m_commands->setRemoveEnabled(*enabled);
}

// Returns whether a row is selected, so that removeSelected can use it as a guard. It also enables
// or disables the commands before a menu shows.
bool MainWindow::updateSelectionCommands()
{
    const bool selected = m_fileList->selectedRow() >= 0;
    m_commands->setSelectionCommandsEnabled(selected);
    return selected;
}

void MainWindow::removeSelected()
{
    if (!updateSelectionCommands())
        return;
    const QList<int> rows = m_fileList->selectedRowNumbers();
    // From the bottom, so the row numbers still ahead stay right.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_files->removeRow(*row);
    // The first removed row and the new count choose the row to select. A negative result, for
    // example on an emptied list, leaves nothing selected.
    const int next = selectionAfterRemoval(rows.first(), m_files->rowCount());
    if (next >= 0)
        m_fileList->selectRow(next);
    updateRemoveCommands();
}

void MainWindow::removeAll()
{
    // Unlike removeSelected, clearing the list also drops the open options the probe has stored.
    m_files->clear();
    m_probe->forgetOpenOptions();
    updateRemoveCommands();
}

void MainWindow::showListMenu(const QPoint& position)
{
    // The commands are updated first so the menu shows the right items enabled. The position comes
    // relative to the viewport and is mapped to screen coordinates.
    updateSelectionCommands();
    m_commands->popUpListMenu(m_fileList->viewport()->mapToGlobal(position));
}

// A converted row opens its text file, any other its PDF.
void MainWindow::openRow(const QModelIndex& index)
{
    const RowResult& result = m_files->entry(index.row()).result;
    // Any row not converted falls to openSelectedPdf, which acts on the selected row.
    if (result.status != RowResult::Status::Converted) {
        openSelectedPdf();
        return;
    }
    if (!QFileInfo::exists(result.output))
        messageDlg(TextFileNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else
        openOrSay(result.output);
}

void MainWindow::openSelectedPdf()
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return;
    const QString path = m_files->entry(row).path;
    // Existence is checked first, so a missing file gets its own message instead of the opener's
    // failure.
    if (!QFileInfo::exists(path))
        messageDlg(PDFFileNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else if (!m_urlOpener(path))
        messageDlg(FailtToOpenPDFMsg, MessageKind::Error, QMessageBox::Ok);
}

void MainWindow::openSelectedPdfFolder()
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return;
    const QString path = m_files->entry(row).path;
    const QString folder = folderOfPath(path);
    // The folder is checked before the file, so a missing folder is reported as such even when the
    // file is missing too.
    if (!QFileInfo(folder).isDir())
        messageDlg(PDFFolderNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else if (!QFileInfo::exists(path))
        messageDlg(PDFFileNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else
        openOrSay(folder);
}
