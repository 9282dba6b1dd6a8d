/*
 * Keeps the rows of a QTreeWidget in step with a PdfEntryList, one row per entry in the same
 * order.
 */
#include "FileListRows.h"

#include "PdfProbe.h"

#include <QTreeWidget>

void writeRow(QTreeWidgetItem &row, const PdfEntry &entry)
{
    row.setText(0, entry.fileName);
    row.setText(1, PdfProbe::fileSizeText(entry.size));
    row.setText(2, QString::number(entry.totalPages));
    row.setText(3, entry.selectedPages);
}

void updateListItems(QTreeWidget &view, const PdfEntryList &list)
{
    // Only rows that have an entry are written, so a shorter list or view leaves the rest
    // untouched.
    const int rows = std::min(view.topLevelItemCount(), static_cast<int>(list.size()));
    for (int i = 0; i < rows; ++i)
        writeRow(*view.topLevelItem(i), list.at(i));
}

void syncRowsWithEntries(QTreeWidget &view, const PdfEntryList &list)
{
    const int entries = static_cast<int>(list.size());
    if (view.topLevelItemCount() == entries)
        return;
    // Surplus rows go from the end: with 5 rows and 3 entries, row 4 and then row 3 are deleted.
    while (view.topLevelItemCount() > entries)
        delete view.takeTopLevelItem(view.topLevelItemCount() - 1);
    while (view.topLevelItemCount() < entries)
        new QTreeWidgetItem(&view); // owned by the view
    updateListItems(view, list);
}
