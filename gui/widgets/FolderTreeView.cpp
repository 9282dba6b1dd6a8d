/*
 * Tree view whose in-place editing can be queried and ended from outside.
 */
#include "FolderTreeView.h"

FolderTreeView::FolderTreeView(QWidget *parent) : QTreeView(parent) {}

bool FolderTreeView::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

void FolderTreeView::finishEditing()
{
    QWidget *editor = indexWidget(currentIndex());
    if (editor == nullptr)
        return;
    // Committing before closing keeps the typed name; NoHint moves to no other item.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
