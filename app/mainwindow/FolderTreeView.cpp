/*
 * Reports whether the tree is renaming an item, and ends that rename by committing the editor's
 * text before closing it.
 */
#include "FolderTreeView.h"

TFolderTreeView::TFolderTreeView(QWidget *parent) : QTreeView(parent) {}

bool TFolderTreeView::IsEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

void TFolderTreeView::FinishEditing()
{
    QWidget *editor = indexWidget(currentIndex());
    if (editor == nullptr)
        return;
    // Committing first keeps the typed name; NoHint closes without moving to another item.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
