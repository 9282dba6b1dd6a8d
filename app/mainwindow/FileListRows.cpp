/*
 * Keeps the tree widget's rows in step with the entry list. MakeInterfaceSameWithData fixes the
 * row count, then UpdateListItems rewrites each row through WriteRow.
 */
#include "FileListRows.h"

#include "UnitPdfProcess.h"

#include <QTreeWidget>

void WriteRow(QTreeWidgetItem &row, const TNVPDFFileInfoNode &entry)
{
    row.setText(0, entry.FileName);
    row.setText(1, TNVPdfProcess::GetPdfFileSize(entry.Size));
    row.setText(2, QString::number(entry.TotalPages));
    row.setText(3, entry.SelectedPages);
}

void UpdateListItems(QTreeWidget &view, const TNVPDFFileInfoList &list)
{
    // Only rows that have both a row and an entry are written, so a count mismatch never indexes
    // past either side.
    const int rows = std::min(view.topLevelItemCount(), static_cast<int>(list.size()));
    for (int i = 0; i < rows; ++i)
        WriteRow(*view.topLevelItem(i), list.at(i));
}

void MakeInterfaceSameWithData(QTreeWidget &view, const TNVPDFFileInfoList &list)
{
    const int entries = static_cast<int>(list.size());
    // Equal counts return before any row is rewritten, so changed entry contents need a separate
    // UpdateListItems call.
    if (view.topLevelItemCount() == entries)
        return;
    while (view.topLevelItemCount() > entries)
        delete view.takeTopLevelItem(view.topLevelItemCount() - 1);
    while (view.topLevelItemCount() < entries)
        new QTreeWidgetItem(&view); // owned by the view
    UpdateListItems(view, list);
}
