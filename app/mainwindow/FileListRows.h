#pragma once

#include "FileInfoList.h"

class QTreeWidget;
class QTreeWidgetItem;

// Row i of the list view shows entry i: name, size text, page count and
// page selection.
void WriteRow(QTreeWidgetItem &row, const TNVPDFFileInfoNode &entry);

// Rewrites every row from its entry.
void UpdateListItems(QTreeWidget &view, const TNVPDFFileInfoList &list);

// Brings the number of rows into line with the number of entries (rows
// dropped from the end or appended) and rewrites them; nothing happens when
// the counts already agree.
void MakeInterfaceSameWithData(QTreeWidget &view, const TNVPDFFileInfoList &list);
