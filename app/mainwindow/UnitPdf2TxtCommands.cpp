// The list, page and output commands of the main window and the list-size
// rule of the remove controls. The commands are wired to their controls here
// and get their behaviour as the file list, page selection, output options
// and conversion are built.
#include "UnitFileListView.h"
#include "UnitPdf2Txt.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void TForm2::UpdateMenuUI()
{
    const bool hasRows = sklv_FileList->topLevelItemCount() > 0;
    if (hasRows && btn_Remove->isEnabled())
        return;
    SetRemoveEnable(hasRows);
}

void TForm2::SetRemoveEnable(bool able)
{
    btn_Remove->setEnabled(able);
    for (QAction* item : {mi_remove, mi_removeall, pmi_RemoveItem, pmi_RemoveAllItem, mmi_Remove, mmi_RemoveAll})
        item->setEnabled(able);
}

void TForm2::sklv_FileListContextPopup(const QPoint& position)
{
    skpm_listmenu->popup(sklv_FileList->viewport()->mapToGlobal(position));
}

// Wired, and filled by the later list, page, option and conversion work.
void TForm2::btn_AddClick() {}
void TForm2::addFolder1Click() {}
void TForm2::btn_RemoveClick() {}
void TForm2::mi_removeallClick() {}
void TForm2::btn_RemoveShowTrackMenu() {}
void TForm2::mmb_MainMenuBarMainMenuItemClick() {}
void TForm2::pmi_OpenPdfFileClick() {}
void TForm2::pmi_OpenPdfFolderClick() {}
void TForm2::sklv_FileListClick(QTreeWidgetItem* /*item*/) {}
void TForm2::sklv_FileListColumnClick(int /*column*/) {}
void TForm2::cb_allPagesClick() {}
void TForm2::cb_partPagesClick() {}
void TForm2::edt_partPagesChange() {}
void TForm2::btn_BrowseClick() {}
void TForm2::btn_openDirClick() {}
void TForm2::cb_originalFolderClick() {}
void TForm2::img_convertClick() {}
