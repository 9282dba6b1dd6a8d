/*
 * Sets up the file list as a flat, read-only tree view with whole-row, multi-row selection, and
 * turns its selection into sorted row numbers.
 */
#include "FileListView.h"

#include "ColumnCaptions.h"
#include "FileListColumn.h"
#include "RoomyRowDelegate.h"

#include <QHeaderView>

#include <algorithm>

FileListView::FileListView(QWidget* parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Right clicks raise customContextMenuRequested for the owner to show its menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(new RoomyRowDelegate(this));
    header()->setSectionsClickable(true);
    // The last column keeps its width, so the file name column, set to stretch in setModel, takes
    // the spare room.
    header()->setStretchLastSection(false);
}

void FileListView::setModel(QAbstractItemModel* model)
{
    // The resize modes are set after the model because the header has sections only once there is
    // a model.
    QTreeView::setModel(model);
    // The name takes the spare width, so an empty list needs no horizontal
    // scroll bar and long names are elided rather than scrolled to.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(ColumnFileName, QHeaderView::Stretch);
}

QString FileListView::columnCaptions() const
{
    return columnCaptionsOf(model());
}

void FileListView::setColumnCaptions(const QString& captions)
{
    setColumnCaptionsOf(model(), captions);
}

int FileListView::selectedRow() const
{
    const QList<int> rows = selectedRowNumbers();
    // With rows 2, 5 and 7 selected, a current row of 5 gives 5 and a current row of 3 gives 2.
    if (rows.contains(currentIndex().row()))
        return currentIndex().row();
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> FileListView::selectedRowNumbers() const
{
    QList<int> rows;
    if (selectionModel() != nullptr) {
        for (const QModelIndex& index : selectionModel()->selectedRows())
            rows.append(index.row());
    }
    // selectedRows comes in no row order, so the rows are sorted here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FileListView::selectRow(int row)
{
    selectionModel()->setCurrentIndex(model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
