/*
 * A Qt table model over a PdfEntryList: each entry is one row, and the five columns of
 * FileListColumn show its fields as text in the display role only. Edits go through the model's
 * own methods, which notify views with row inserts, removals, resets or dataChanged; sorting,
 * filling blank lists and clearing results report a single dataChanged over the whole table
 * instead of moved rows.
 */
#include "PdfListModel.h"

#include "FolderStructure.h"
#include "MessageTable.h"
#include "PdfProbe.h"

// Captions start as untranslated English in column order; setHeaderData replaces them.
PdfListModel::PdfListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_captions{QStringLiteral("File Name"), QStringLiteral("Size"), QStringLiteral("Total Pages"),
                 QStringLiteral("Selected Pages"), QStringLiteral("Status")}
{
}

int PdfListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int PdfListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FileListColumnCount;
}

QVariant PdfListModel::data(const QModelIndex& index, int role) const
{
    // checkIndex rejects invalid indexes, indexes of other models and out-of-range cells before
    // at() is reached; other roles give an empty QVariant.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const PdfEntry& file = m_entries.at(index.row());
    switch (index.column()) {
    case ColumnFileName:
        return file.fileName;
    case ColumnSize:
        return PdfProbe::fileSizeText(file.size);
    case ColumnTotalPages:
        return QString::number(file.totalPages);
    // When AllPagesMsg is empty, displayText's untranslated "All Pages" is shown instead.
    case ColumnSelectedPages:
        // The row keeps its own marker; only the shown words are translated.
        return file.selection.isAllPages() && !AllPagesMsg.isEmpty() ? AllPagesMsg : file.selection.displayText();
    case ColumnStatus:
        return rowResultText(file.result);
    default:
        return {};
    }
}

QVariant PdfListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and unknown sections get the base class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_captions.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_captions.at(section);
}

bool PdfListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // The edit and display roles both set the same caption.
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= m_captions.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool PdfListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The whole range must lie inside the entries; any part past the end rejects the call and
    // nothing is removed.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_entries.size())
        return false;
    // The begin and end calls bracket the removal so attached views and selections follow it.
    beginRemoveRows(parent, row, row + count - 1);
    m_entries.remove(row, count);
    endRemoveRows();
    return true;
}

void PdfListModel::addFile(const QString& path, int totalPages)
{
    // The new row is the last, whatever the current sort order, until the next sort.
    const int row = static_cast<int>(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append(makePdfEntry(path, totalPages));
    endInsertRows();
}

void PdfListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void PdfListModel::setSelection(int row, const PageSelection& selection)
{
    // row must be a valid row. Equal selections return early, so an unchanged row emits no
    // dataChanged.
    if (m_entries.at(row).selection == selection)
        return;
    m_entries[row].selection = selection;
    const QModelIndex cell = index(row, ColumnSelectedPages);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void PdfListModel::setResult(int row, const RowResult& result)
{
    // Unlike setSelection there is no equality check, so every call emits dataChanged for the
    // Status cell.
    m_entries[row].result = result;
    const QModelIndex cell = index(row, ColumnStatus);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void PdfListModel::noteAddedFolders(int firstRow, const QStringList& addedFolders)
{
    // Rows before firstRow keep their folder, and a row whose path is under none of addedFolders
    // gets an empty one; no signal is sent, as data() never shows addedFolder.
    for (qsizetype row = firstRow; row < m_entries.size(); ++row)
        m_entries[row].addedFolder = addedFolderOf(m_entries.at(row).path, addedFolders);
}

void PdfListModel::clearResults()
{
    // Each result returns to a default RowResult, and the statuses repaint through one full-table
    // dataChanged.
    for (PdfEntry& entry : m_entries)
        entry.result = {};
    allRowsRewritten();
}

void PdfListModel::refreshDisplay()
{
    allRowsRewritten();
}

bool PdfListModel::sortByColumn(int column)
{
    // The sorter reorders m_entries in place; a column that does not sort returns before any
    // signal. The reorder is reported as changed cells, not moved rows, so a view's selected row
    // numbers stay while the files in them change.
    if (!m_sorter.sortByColumn(m_entries, column))
        return false;
    allRowsRewritten();
    return true;
}

bool PdfListModel::fillBlankSelections()
{
    // The free function is named with :: because this member of the same name hides it.
    if (!::fillBlankSelections(m_entries))
        return false;
    allRowsRewritten();
    return true;
}

void PdfListModel::allRowsRewritten()
{
    // An empty list emits nothing, since index(0, 0) would be invalid; otherwise the range spans
    // every row and column, and only the display role is named.
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, FileListColumnCount - 1), {Qt::DisplayRole});
}
