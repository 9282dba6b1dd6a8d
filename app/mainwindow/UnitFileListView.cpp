/*
 * Sets up the four-column file list, and turns its header captions into one '|'-joined string and
 * back.
 */
#include "UnitFileListView.h"

#include <QHeaderView>

namespace {

const QChar kCaptionSeparator = QLatin1Char('|');

} // namespace

TNVFileListView::TNVFileListView(QWidget* parent)
    : QTreeWidget(parent)
{
    // One row per file, always selected whole and never edited in place; right clicks go out as
    // the customContextMenuRequested signal.
    setColumnCount(4);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Clickable sections report header clicks by column, and with no stretch on the last column
    // the fixed widths below hold.
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    const int initialWidths[] = {100, 105, 105, 110};
    for (int column = 0; column < 4; ++column)
        setColumnWidth(column, initialWidths[column]);
}

QString TNVFileListView::ColumnCaptions() const
{
    QStringList captions;
    for (int column = 0; column < columnCount(); ++column)
        captions.append(headerItem()->text(column));
    return captions.join(kCaptionSeparator);
}

void TNVFileListView::SetColumnCaptions(const QString& captions)
{
    const QStringList parts = captions.split(kCaptionSeparator);
    // Extra parts are ignored and missing ones leave their columns unchanged, so "A|B" renames
    // only the first two; a caption containing '|' splits and cannot come back intact.
    for (int column = 0; column < columnCount() && column < parts.size(); ++column)
        headerItem()->setText(column, parts.at(column));
}
