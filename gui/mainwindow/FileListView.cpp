#include "FileListView.h"

#include <QHeaderView>

FileListView::FileListView(QWidget* parent)
    : ReportListView(parent)
{
    setColumnCount(4);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    const int initialWidths[] = {100, 105, 105, 110};
    for (int column = 0; column < 4; ++column)
        setColumnWidth(column, initialWidths[column]);
}
