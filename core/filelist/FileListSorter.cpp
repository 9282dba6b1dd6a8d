/*
 * Sorts the entry list in place with a selection sort over a key taken from each entry, the key
 * chosen by the clicked column. FileListSorter keeps the last sorted column and the direction the
 * next click will use: beginSort resets to ascending when the column changes, and endSort flips
 * the direction after sorting, so isAscending reports the next click's direction rather than the
 * order just shown.
 */
#include "FileListSorter.h"

#include <utility>

namespace {

// Which of two keys may take a position: "better" is smaller ascending and
// larger descending; with takeEqual a later equal key wins as well.
template <typename Key>
bool takesPosition(const Key &candidate, const Key &best, bool ascending, bool takeEqual)
{
    if (candidate == best)
        return takeEqual;
    return ascending ? candidate < best : best < candidate;
}

template <typename KeyOf>
void selectionSort(PdfEntryList &list, bool ascending, bool takeEqual, KeyOf keyOf)
{
    const qsizetype count = list.size();
    for (qsizetype i = 0; i < count; ++i) {
        qsizetype best = i;
        // Keys are computed afresh for each comparison, so n rows take n(n+1)/2 key computations,
        // which for names means as many lowered copies.
        auto bestKey = keyOf(list.at(i));
        for (qsizetype j = i + 1; j < count; ++j) {
            auto key = keyOf(list.at(j));
            if (takesPosition(key, bestKey, ascending, takeEqual)) {
                best = j;
                // Moving keeps the winning key without another copy, which matters for the string
                // keys of the name sort.
                bestKey = std::move(key);
            }
        }
        // Ascending sizes 5, 3, 3: pass 0 picks index 1 (the first 3, since takeEqual is false)
        // and swaps to 3, 5, 3; pass 1 picks index 2 and gives 3, 3, 5.
        if (best != i)
            exchangeItems(list, i, best);
    }
}

} // namespace

void exchangeItems(PdfEntryList &list, qsizetype first, qsizetype second)
{
    list.swapItemsAt(first, second);
}

QString fileNameSortKey(const QString &fileName)
{
    QString key = fileName;
    for (QChar &c : key) {
        // Only ASCII capitals are folded; a letter such as 'Ä' keeps its code and so sorts after
        // every ASCII letter.
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return key;
}

bool FileListSorter::sortByColumn(PdfEntryList &list, int column)
{
    // Selected Pages and Status fall to default before beginSort, so the direction and the last
    // column stay as they were.
    switch (column) {
    case ColumnFileName:
        sortByFileName(list);
        return true;
    case ColumnSize:
        sortBySize(list);
        return true;
    case ColumnTotalPages:
        sortByTotalPages(list);
        return true;
    default:
        return false;
    }
}

// QString's operators compare UTF-16 code units, a prefix before any longer text.
void FileListSorter::sortByFileName(PdfEntryList &list)
{
    beginSort(ColumnFileName);
    selectionSort(list, m_ascending, true, [](const PdfEntry &node) { return fileNameSortKey(node.fileName); });
    endSort(ColumnFileName);
}

void FileListSorter::sortBySize(PdfEntryList &list)
{
    beginSort(ColumnSize);
    selectionSort(list, m_ascending, false, [](const PdfEntry &node) { return node.size; });
    endSort(ColumnSize);
}

void FileListSorter::sortByTotalPages(PdfEntryList &list)
{
    beginSort(ColumnTotalPages);
    selectionSort(list, m_ascending, false, [](const PdfEntry &node) { return node.totalPages; });
    endSort(ColumnTotalPages);
}

void FileListSorter::beginSort(int column)
{
    // Switching columns restarts at ascending; the same column keeps whatever direction endSort
    // left.
    if (m_columnClicked != column)
        m_ascending = true;
}

void FileListSorter::endSort(int column)
{
    // Flipped after the sort: a first click on Size sorts ascending and leaves descending for the
    // next click.
    m_ascending = !m_ascending;
    m_columnClicked = column;
}
