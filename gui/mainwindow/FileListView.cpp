#include "FileListView.h"

#include "FileListRules.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

const QChar kCaptionSeparator = QLatin1Char('|');

} // namespace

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
    QStringList captions;
    if (model() != nullptr) {
        for (int column = 0; column < model()->columnCount(); ++column)
            captions.append(model()->headerData(column, Qt::Horizontal).toString());
    }
    return captions.join(kCaptionSeparator);
}

void FileListView::setColumnCaptions(const QString& captions)
{
    if (model() == nullptr)
        return;
    const QStringList parts = captions.split(kCaptionSeparator);
    for (int column = 0; column < model()->columnCount() && column < parts.size(); ++column)
        model()->setHeaderData(column, Qt::Horizontal, parts.at(column));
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
