// The list-size rule of the remove controls and the conversion command. The
// list, page and output commands live in UnitPdf2TxtFileList.cpp and
// UnitPdf2TxtOptions.cpp.
#include "FileListRules.h"
#include "UnitFileListView.h"
#include "UnitPdf2Txt.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void TForm2::UpdateMenuUI()
{
    if (const std::optional<bool> able = RemoveControlsUpdate(sklv_FileList->topLevelItemCount(), btn_Remove->isEnabled()))
        SetRemoveEnable(*able);
}

void TForm2::SetRemoveEnable(bool able)
{
    btn_Remove->setEnabled(able);
    for (QAction* item : {mi_remove, mi_removeall, pmi_RemoveItem, pmi_RemoveAllItem, mmi_Remove, mmi_RemoveAll})
        item->setEnabled(able);
}

