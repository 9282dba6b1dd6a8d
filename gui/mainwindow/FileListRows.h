#pragma once

#include "PdfEntryList.h"

class QTreeWidget;
class QTreeWidgetItem;

// Row i of the list view shows entry i: name, size text, page count and
// page selection.
void writeRow(QTreeWidgetItem &row, const PdfEntry &entry);

// Rewrites every row from its entry.
void updateListItems(QTreeWidget &view, const PdfEntryList &list);

// Brings the number of rows into line with the number of entries (rows
// dropped from the end or appended) and rewrites them; nothing happens when
// the counts already agree.
void syncRowsWithEntries(QTreeWidget &view, const PdfEntryList &list);
