// The file list of the main window: adding files by the three roads,
// removing, sorting, opening, and the rules that enable the list commands.
#include "UnitPdf2Txt.h"

#include "CharKeyFilter.h"
#include "DropCandidates.h"
#include "FileDropTarget.h"
#include "FileListRows.h"
#include "FileListRules.h"
#include "FolderPathInput.h"
#include "PageSelection.h"
#include "PdfListLoader.h"
#include "ProcessDlgProgress.h"
#include "UnitFileListView.h"
#include "UnitImageExistDlg.h"
#include "UnitMessageBox.h"
#include "UnitPdf2TextMsg.h"
#include "UnitPdfProcess.h"
#include "UnitProcessDlg.h"
#include "UnitSelectFolderDlg.h"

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

// Returns the chosen existing PDF paths, or an empty list when the dialog is cancelled.
QStringList ChooseFilesWithDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setNameFilter(QStringLiteral("Adobe Pdf (*.pdf)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

// The list takes dropped files, the edits filter typed keys, and the list's
// keys, mouse moves and size and the page edit's exit reach their handlers.
void TForm2::HookFileListEvents()
{
    // Dropped paths, files and folders alike, go to DragFileProc, which sorts them into PDFs and
    // folders.
    new TFileDropTarget(sklv_FileList, [this](const QStringList& paths) { DragFileProc(paths); });
    new TCharKeyFilter(edt_partPages, AcceptPageListKey);
    new TCharKeyFilter(Edit_Dir->lineEdit(), AcceptFolderKey);
    sklv_FileList->installEventFilter(this);
    sklv_FileList->viewport()->setMouseTracking(true);
    sklv_FileList->viewport()->installEventFilter(this);
    edt_partPages->installEventFilter(this);
    connect(sklv_FileList, &QTreeWidget::itemDoubleClicked, this, &TForm2::sklv_FileListDblClick);
}

// Each event is handled here and then still passed on to the base filter, so the list and the edit
// keep their own handling of keys, resizes and focus.
bool TForm2::eventFilter(QObject* watched, QEvent* event)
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

std::unique_ptr<TPdfListLoader> TForm2::NewListLoader(IAddingProgress& progress)
{
    // The loader appends to FPDFInfoList through addFileListItem, and asks FPdfProcess for each
    // file's page count.
    return std::make_unique<TPdfListLoader>(
        FPDFInfoList, [this](const QString& path) { return FPdfProcess->GetPageCount(path); },
        [this](const QString& path, int pages) { addFileListItem(path, pages); }, progress);
}

void TForm2::addFileListItem(const QString& FileName, int TotalPages)
{
    // A negative page count adds nothing, so that file appears in neither the data nor the view.
    if (TotalPages < 0)
        return;
    FPDFInfoList.append(MakeFileInfoNode(FileName, TotalPages));
    // The view is rebuilt after each added file, so it shows progress while a batch loads.
    MakeInterfaceSameWithData();
}

void TForm2::MakeInterfaceSameWithData()
{
    ::MakeInterfaceSameWithData(*sklv_FileList, FPDFInfoList);
}

void TForm2::UpdateListItems()
{
    ::UpdateListItems(*sklv_FileList, FPDFInfoList);
}

void TForm2::InitProcessDlg(const QString& str, int count)
{
    FConvertDlg->OpenForWork(count, str);
}

void TForm2::EndAddingOperation(const TRejectedFiles& rejected)
{
    FConvertDlg->hide();
    // The report dialog opens only when the loader recorded files that were already listed,
    // invalid or password-protected in a way that needs reporting.
    if (rejected.NeedsReport()) {
        TimageExistDlg dialog(this);
        dialog.FillFileList(rejected.existFiles, rejected.invalidFiles, rejected.InvalidPassword);
        dialog.exec();
    }
    UpdateMenuUI();
}

void TForm2::StopAddingOperation()
{
    FConvertDlg->hide();
    UpdateMenuUI();
}

void TForm2::btn_AddClick()
{
    // A stored chooser, when set, replaces the file dialog; either way, an empty result ends the
    // command after refreshing the menus.
    const QStringList chosen = FChooseFiles ? FChooseFiles() : ChooseFilesWithDialog(this);
    if (chosen.isEmpty()) {
        UpdateMenuUI();
        return;
    }
    // The progress dialog is sized to the number of chosen files, and CandidateStep handles one
    // file per step.
    InitProcessDlg(LoadPDFFileMsg, static_cast<int>(chosen.size()));
    TProcessDlgProgress progress(*FConvertDlg);
    const auto loader = NewListLoader(progress);
    for (const QString& path : chosen)
        loader->CandidateStep(path);
    EndAddingOperation(loader->Rejected());
}

void TForm2::addFolder1Click()
{
    if (!SelectFolder(this, FLastSelFolder, FIncludeSubFolders, SelectFolderMsg,
                      ShowTraverse | ShowOk | ShowCancel)) {
        UpdateMenuUI();
        return;
    }
    LoadFolders({FLastSelFolder}, FIncludeSubFolders, {});
}

void TForm2::DragFileProc(const QStringList& paths)
{
    const TDropCandidates candidates = ClassifyDroppedItems(paths);
    // Dropped folders are always searched with their subfolders, while loose dropped PDFs are
    // handed over directly.
    LoadFolders(candidates.folders, true, candidates.pdfs);
}

void TForm2::LoadFolders(const QStringList& folders, bool subDirectory, const QStringList& droppedPdfs)
{
    TProcessDlgProgress progress(*FConvertDlg);
    const auto loader = NewListLoader(progress);
    for (const QString& pdf : droppedPdfs)
        loader->AddDroppedPdf(pdf);
    InitProcessDlg(LoadPDFFileMsg, 1);
    // When AddFound returns false, the operation stops without showing the report of rejected
    // files.
    if (!loader->AddFound(loader->ScanFolders(folders, subDirectory))) {
        StopAddingOperation();
        return;
    }
    EndAddingOperation(loader->Rejected());
}

int TForm2::GetSelectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = sklv_FileList->selectedItems();
    // Only the first selected row counts; -1 means no selection.
    return selected.isEmpty() ? -1 : sklv_FileList->indexOfTopLevelItem(selected.first());
}

bool TForm2::CheckSelected()
{
    const bool selected = GetSelectedIndex() >= 0;
    // These five commands act on one file, so each is enabled exactly when a row is selected.
    for (QAction* item : {mi_remove, pmi_RemoveItem, pmi_OpenPdfFile, pmi_OpenPdfFolder, mmi_Remove})
        item->setEnabled(selected);
    return selected;
}

void TForm2::RemoveSelected()
{
    const int index = GetSelectedIndex();
    if (index < 0)
        return;
    // The data entry and the view row are removed at the same index so the two lists stay aligned,
    // and then a neighbouring row is selected.
    FPDFInfoList.removeAt(index);
    delete sklv_FileList->takeTopLevelItem(index);
    const int next = SelectionAfterRemoval(index, sklv_FileList->topLevelItemCount());
    if (next >= 0)
        sklv_FileList->setCurrentItem(sklv_FileList->topLevelItem(next));
}

void TForm2::btn_RemoveClick()
{
    if (!CheckSelected())
        return;
    RemoveSelected();
    MakeInterfaceSameWithData();
    UpdateMenuUI();
}

void TForm2::sklv_FileListKeyDown(int key)
{
    if (CheckSelected() && key == Qt::Key_Delete) {
        RemoveSelected();
        UpdateMenuUI();
    }
}

void TForm2::mi_removeallClick()
{
    // The view, the data list and the PDF process's own list are all emptied.
    sklv_FileList->clear();
    FPDFInfoList.clear();
    FPdfProcess->InitstringList();
    UpdateMenuUI();
}

void TForm2::sklv_FileListColumnClick(int column)
{
    // The list is refilled only when the sorter reports that the order changed.
    if (FSorter.SortByColumn(FPDFInfoList, column))
        UpdateListItems();
}

void TForm2::sklv_FileListResize()
{
    // The column widths are worked out from the list's current width on each resize.
    const auto widths = FileListColumnWidths(sklv_FileList->width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        sklv_FileList->setColumnWidth(column, widths[column]);
}

void TForm2::btn_RemoveShowTrackMenu()
{
    CheckSelected();
}

void TForm2::mmb_MainMenuBarMainMenuItemClick()
{
    CheckSelected();
}

void TForm2::sklv_FileListContextPopup(const QPoint& position)
{
    CheckSelected();
    skpm_listmenu->popup(sklv_FileList->viewport()->mapToGlobal(position));
}

void TForm2::sklv_FileListDblClick()
{
    if (GetSelectedIndex() >= 0)
        pmi_OpenPdfFileClick();
}

void TForm2::pmi_OpenPdfFileClick()
{
    const int index = GetSelectedIndex();
    if (index < 0)
        return;
    const QString path = FPDFInfoList.at(index).Path;
    // A missing file is reported before any open is tried; a failed open gives a separate error.
    if (!QFileInfo::exists(path))
        MessageBoxObject().MessageDlg(PDFFileNotExistMsg, TMsgDlgType::mtError, QMessageBox::Ok);
    else if (!FUrlOpener(path))
        MessageBoxObject().MessageDlg(FailtToOpenPDFMsg, TMsgDlgType::mtError, QMessageBox::Ok);
}

void TForm2::pmi_OpenPdfFolderClick()
{
    const int index = GetSelectedIndex();
    if (index < 0)
        return;
    const QString path = FPDFInfoList.at(index).Path;
    const QString folder = TNVPdfProcess::GetPathNoFilename(path);
    // The folder is checked before the file, so a missing folder gives the folder message instead
    // of the file message.
    if (!QFileInfo(folder).isDir())
        MessageBoxObject().MessageDlg(PDFFolderNotExistMsg, TMsgDlgType::mtError, QMessageBox::Ok);
    else if (!QFileInfo::exists(path))
        MessageBoxObject().MessageDlg(PDFFileNotExistMsg, TMsgDlgType::mtError, QMessageBox::Ok);
    else
        FUrlOpener(folder);
}
