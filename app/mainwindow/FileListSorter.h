#pragma once

#include "FileInfoList.h"

// Columns of the file list that a header click sorts by.
enum FileListColumn { ColumnFileName = 0, ColumnSize = 1, ColumnTotalPages = 2, ColumnSelectedPages = 3 };

// Sorts the file list by a clicked column. A column clicked for the first
// time, or after another column, sorts ascending; each further click on it
// turns the direction. The sort is a selection sort whose tie rules fix the
// order of equal keys: for names the last of equal keys wins a position, for
// sizes and page counts the first.
class TFileListSorter {
public:
    // Sorts list by column; false (and nothing changes) for a column that
    // does not sort.
    bool SortByColumn(TNVPDFFileInfoList &list, int column);

    void SortByFileName(TNVPDFFileInfoList &list);
    void SortBySize(TNVPDFFileInfoList &list);
    void SortByTotalPages(TNVPDFFileInfoList &list);

    bool IsAscending() const { return FIsAsc; }
    int ColumnClicked() const { return FColumnClicked; }

private:
    void BeginSort(int column);
    void EndSort(int column);

    bool FIsAsc = true;
    int FColumnClicked = ColumnFileName;
};

// Swaps the whole contents of two entries.
void ExchangeItems(TNVPDFFileInfoList &list, qsizetype first, qsizetype second);

// The name key: the letters A to Z lowered, every other character kept.
QString FileNameSortKey(const QString &fileName);
