#pragma once

#include "FileListColumn.h"
#include "PdfEntryList.h"

// Sorts the file list by a clicked column. A column clicked for the first
// time, or after another column, sorts ascending; each further click on it
// turns the direction. The sort is a selection sort whose tie rules fix the
// order of equal keys: for names the last of equal keys wins a position, for
// sizes and page counts the first.
class FileListSorter {
public:
    // Sorts list by column; false (and nothing changes) for a column that
    // does not sort.
    bool sortByColumn(PdfEntryList &list, int column);

    void sortByFileName(PdfEntryList &list);
    void sortBySize(PdfEntryList &list);
    void sortByTotalPages(PdfEntryList &list);

    bool isAscending() const { return m_ascending; }
    int columnClicked() const { return m_columnClicked; }

private:
    void beginSort(int column);
    void endSort(int column);

    bool m_ascending = true;
    int m_columnClicked = ColumnFileName;
};

// Swaps the whole contents of two entries.
void exchangeItems(PdfEntryList &list, qsizetype first, qsizetype second);

// The name key: the letters A to Z lowered, every other character kept.
QString fileNameSortKey(const QString &fileName);
