#include "FileListView.h"

#include "ColumnCaptions.h"
#include "FileListRules.h"

#include <QHeaderView>
#include <QKeyEvent>

FileListView::FileListView(QWidget* parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    viewport()->setMouseTracking(true);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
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
    const QModelIndexList rows =
        selectionModel() != nullptr ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FileListView::selectRow(int row)
{
    setCurrentIndex(model()->index(row, 0));
}

void FileListView::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed(event->key());
    QTreeView::keyPressEvent(event);
}

void FileListView::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QTreeView::mouseMoveEvent(event);
}

void FileListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    const auto widths = fileListColumnWidths(width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        setColumnWidth(column, widths[column]);
}
