// The list-size rule of the remove controls and the conversion command. The
// list, page and output commands live in UnitPdf2TxtFileList.cpp and
// UnitPdf2TxtOptions.cpp.
#include "FileListRules.h"
#include "FileListView.h"
#include "MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void MainWindow::updateMenuUI()
{
    if (const std::optional<bool> able = removeControlsUpdate(sklv_FileList->topLevelItemCount(), btn_Remove->isEnabled()))
        setRemoveEnable(*able);
}

void MainWindow::setRemoveEnable(bool able)
{
    btn_Remove->setEnabled(able);
    for (QAction* item : {mi_remove, mi_removeall, pmi_RemoveItem, pmi_RemoveAllItem, mmi_Remove, mmi_RemoveAll})
        item->setEnabled(able);
}

