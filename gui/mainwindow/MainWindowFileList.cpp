// The file list of the main window: adding files by the three roads,
// removing, sorting, opening, and the rules that enable the list commands.
#include "MainWindow.h"

#include "CharKeyFilter.h"
#include "DropCandidates.h"
#include "FileDropTarget.h"
#include "FileListRows.h"
#include "FileListRules.h"
#include "FolderPathInput.h"
#include "PageSelection.h"
#include "PdfListLoader.h"
#include "AddingProgress.h"
#include "FileListView.h"
#include "RejectedFilesDialog.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "OutputNaming.h"
#include "PdfProbe.h"
#include "ProgressDialog.h"
#include "FolderPickerDialog.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

QStringList chooseFilesWithDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setNameFilter(QStringLiteral("Adobe Pdf (*.pdf)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

// The list takes dropped files, the edits filter typed keys, and the list's
// keys, mouse moves and size and the page edit's exit reach their handlers.
void MainWindow::hookFileListEvents()
{
    new FileDropTarget(sklv_FileList, [this](const QStringList& paths) { dragFileProc(paths); });
    new CharKeyFilter(edt_partPages, acceptPageListKey);
    new CharKeyFilter(Edit_Dir->lineEdit(), acceptFolderKey);
    sklv_FileList->installEventFilter(this);
    sklv_FileList->viewport()->setMouseTracking(true);
    sklv_FileList->viewport()->installEventFilter(this);
    edt_partPages->installEventFilter(this);
    connect(sklv_FileList, &QTreeWidget::itemDoubleClicked, this, &MainWindow::sklv_FileListDblClick);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sklv_FileList && event->type() == QEvent::KeyPress) {
        sklv_FileListKeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == sklv_FileList && event->type() == QEvent::Resize) {
        sklv_FileListResize();
    } else if (watched == sklv_FileList->viewport() && event->type() == QEvent::MouseMove) {
        sklv_FileListMouseMove();
    } else if (watched == edt_partPages && event->type() == QEvent::FocusOut) {
        // Switching to another window or a menu is no exit from the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edt_partPagesExit();
    }
    return QMainWindow::eventFilter(watched, event);
}

std::unique_ptr<PdfListLoader> MainWindow::newListLoader(IAddingProgress& progress)
{
    return std::make_unique<PdfListLoader>(
        m_entries, [this](const QString& path) { return m_pdfProcess->pageCount(path); },
        [this](const QString& path, int pages) { addFileListItem(path, pages); }, progress);
}

void MainWindow::addFileListItem(const QString& fileName, int totalPages)
{
    if (totalPages < 0)
        return;
    m_entries.append(makeFileInfoNode(fileName, totalPages));
    syncRowsWithEntries();
}

void MainWindow::syncRowsWithEntries()
{
    ::syncRowsWithEntries(*sklv_FileList, m_entries);
}

void MainWindow::updateListItems()
{
    ::updateListItems(*sklv_FileList, m_entries);
}

void MainWindow::initProcessDlg(const QString& str, int count)
{
    m_progressDialog->openForWork(count, str);
}

void MainWindow::endAddingOperation(const RejectedFiles& rejected)
{
    m_progressDialog->hide();
    if (rejected.needsReport()) {
        RejectedFilesDialog dialog(this);
        dialog.fillFileList(rejected.existFiles, rejected.invalidFiles, rejected.invalidPassword);
        dialog.exec();
    }
    updateMenuUI();
}

void MainWindow::stopAddingOperation()
{
    m_progressDialog->hide();
    updateMenuUI();
}

void MainWindow::btn_AddClick()
{
    const QStringList chosen = m_chooseFiles ? m_chooseFiles() : chooseFilesWithDialog(this);
    if (chosen.isEmpty()) {
        updateMenuUI();
        return;
    }
    initProcessDlg(LoadPDFFileMsg, static_cast<int>(chosen.size()));
    AddingProgress progress(*m_progressDialog);
    const auto loader = newListLoader(progress);
    for (const QString& path : chosen)
        loader->candidateStep(path);
    endAddingOperation(loader->rejected());
}

void MainWindow::addFolderClicked()
{
    if (!selectFolder(this, m_lastSelFolder, m_includeSubFolders, SelectFolderMsg,
                      ShowTraverse | ShowOk | ShowCancel)) {
        updateMenuUI();
        return;
    }
    loadFolders({m_lastSelFolder}, m_includeSubFolders, {});
}

void MainWindow::dragFileProc(const QStringList& paths)
{
    const DropCandidates candidates = classifyDroppedItems(paths);
    loadFolders(candidates.folders, true, candidates.pdfs);
}

void MainWindow::loadFolders(const QStringList& folders, bool subDirectory, const QStringList& droppedPdfs)
{
    AddingProgress progress(*m_progressDialog);
    const auto loader = newListLoader(progress);
    for (const QString& pdf : droppedPdfs)
        loader->addDroppedPdf(pdf);
    initProcessDlg(LoadPDFFileMsg, 1);
    if (!loader->addFound(loader->scanFolders(folders, subDirectory))) {
        stopAddingOperation();
        return;
    }
    endAddingOperation(loader->rejected());
}

int MainWindow::getSelectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = sklv_FileList->selectedItems();
    return selected.isEmpty() ? -1 : sklv_FileList->indexOfTopLevelItem(selected.first());
}

bool MainWindow::checkSelected()
{
    const bool selected = getSelectedIndex() >= 0;
    for (QAction* item : {mi_remove, pmi_RemoveItem, pmi_OpenPdfFile, pmi_OpenPdfFolder, mmi_Remove})
        item->setEnabled(selected);
    return selected;
}

void MainWindow::removeSelected()
{
    const int index = getSelectedIndex();
    if (index < 0)
        return;
    m_entries.removeAt(index);
    delete sklv_FileList->takeTopLevelItem(index);
    const int next = selectionAfterRemoval(index, sklv_FileList->topLevelItemCount());
    if (next >= 0)
        sklv_FileList->setCurrentItem(sklv_FileList->topLevelItem(next));
}

void MainWindow::btn_RemoveClick()
{
    if (!checkSelected())
        return;
    removeSelected();
    syncRowsWithEntries();
    updateMenuUI();
}

void MainWindow::sklv_FileListKeyDown(int key)
{
    if (checkSelected() && key == Qt::Key_Delete) {
        removeSelected();
        updateMenuUI();
    }
}

void MainWindow::mi_removeallClick()
{
    sklv_FileList->clear();
    m_entries.clear();
    m_pdfProcess->forgetOpenOptions();
    updateMenuUI();
}

void MainWindow::sklv_FileListColumnClick(int column)
{
    if (m_sorter.sortByColumn(m_entries, column))
        updateListItems();
}

void MainWindow::sklv_FileListResize()
{
    const auto widths = fileListColumnWidths(sklv_FileList->width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        sklv_FileList->setColumnWidth(column, widths[column]);
}

void MainWindow::btn_RemoveShowTrackMenu()
{
    checkSelected();
}

void MainWindow::mmb_MainMenuBarMainMenuItemClick()
{
    checkSelected();
}

void MainWindow::sklv_FileListContextPopup(const QPoint& position)
{
    checkSelected();
    skpm_listmenu->popup(sklv_FileList->viewport()->mapToGlobal(position));
}

void MainWindow::sklv_FileListDblClick()
{
    if (getSelectedIndex() >= 0)
        pmi_OpenPdfFileClick();
}

void MainWindow::pmi_OpenPdfFileClick()
{
    const int index = getSelectedIndex();
    if (index < 0)
        return;
    const QString path = m_entries.at(index).path;
    if (!QFileInfo::exists(path))
        messageBoxObject().messageDlg(PDFFileNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else if (!m_urlOpener(path))
        messageBoxObject().messageDlg(FailtToOpenPDFMsg, MessageKind::Error, QMessageBox::Ok);
}

void MainWindow::pmi_OpenPdfFolderClick()
{
    const int index = getSelectedIndex();
    if (index < 0)
        return;
    const QString path = m_entries.at(index).path;
    const QString folder = folderOfPath(path);
    if (!QFileInfo(folder).isDir())
        messageBoxObject().messageDlg(PDFFolderNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else if (!QFileInfo::exists(path))
        messageBoxObject().messageDlg(PDFFileNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else
        m_urlOpener(folder);
}
