/*
 * Sorts the entry list in place by a header column with a selection sort, remembering the last
 * column and the next direction. Each sort first runs BeginSort, which resets to ascending on a
 * new column. The sort then runs with FIsAsc, and EndSort flips FIsAsc for the next click and
 * records the column.
 */
#include "FileListSorter.h"

#include <utility>

namespace {

// Which of two keys may take a position: "better" is smaller ascending and
// larger descending; with takeEqual a later equal key wins as well.
template <typename Key>
bool takesPosition(const Key &candidate, const Key &best, bool ascending, bool takeEqual)
{
    // With takeEqual, a later equal key replaces the best. For names [x, x], at i=0 the j=1 entry
    // wins, so the two trade places.
    if (candidate == best)
        return takeEqual;
    return ascending ? candidate < best : best < candidate;
}

template <typename KeyOf>
void selectionSort(TNVPDFFileInfoList &list, bool ascending, bool takeEqual, KeyOf keyOf)
{
    const qsizetype count = list.size();
    for (qsizetype i = 0; i < count; ++i) {
        qsizetype best = i;
        // bestKey is cached so each inner step computes only the candidate's key; for names that
        // is one lowered copy per visit.
        auto bestKey = keyOf(list.at(i));
        for (qsizetype j = i + 1; j < count; ++j) {
            auto key = keyOf(list.at(j));
            if (takesPosition(key, bestKey, ascending, takeEqual)) {
                best = j;
                bestKey = std::move(key);
            }
        }
        // A swap can carry an earlier entry past its equals: sizes [5a, 5b, 1] ascending become
        // [1, 5b, 5a] at i=0.
        if (best != i)
            ExchangeItems(list, i, best);
    }
}

} // namespace

void ExchangeItems(TNVPDFFileInfoList &list, qsizetype first, qsizetype second)
{
    list.swapItemsAt(first, second);
}

QString FileNameSortKey(const QString &fileName)
{
    QString key = fileName;
    // Only ASCII A to Z are lowered; other capitals such as "Ä" keep their case and sort by their
    // code unit.
    for (QChar &c : key) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return key;
}

bool TFileListSorter::SortByColumn(TNVPDFFileInfoList &list, int column)
{
    switch (column) {
    case ColumnFileName:
        SortByFileName(list);
        return true;
    case ColumnSize:
        SortBySize(list);
        return true;
    case ColumnTotalPages:
        SortByTotalPages(list);
        return true;
    // The selected-pages column and any unknown index leave both the list and the direction state
    // untouched.
    default:
        return false;
    }
}

// QString's operators compare UTF-16 code units, a prefix before any longer text.
void TFileListSorter::SortByFileName(TNVPDFFileInfoList &list)
{
    BeginSort(ColumnFileName);
    selectionSort(list, FIsAsc, true, [](const TNVPDFFileInfoNode &node) { return FileNameSortKey(node.FileName); });
    EndSort(ColumnFileName);
}

void TFileListSorter::SortBySize(TNVPDFFileInfoList &list)
{
    BeginSort(ColumnSize);
    selectionSort(list, FIsAsc, false, [](const TNVPDFFileInfoNode &node) { return node.Size; });
    EndSort(ColumnSize);
}

void TFileListSorter::SortByTotalPages(TNVPDFFileInfoList &list)
{
    BeginSort(ColumnTotalPages);
    selectionSort(list, FIsAsc, false, [](const TNVPDFFileInfoNode &node) { return node.TotalPages; });
    EndSort(ColumnTotalPages);
}

void TFileListSorter::BeginSort(int column)
{
    // Clicking the same column again keeps whatever direction EndSort left after the last sort.
    if (FColumnClicked != column)
        FIsAsc = true;
}

void TFileListSorter::EndSort(int column)
{
    // Flipping after the sort means FIsAsc and IsAscending give the direction of the next click,
    // not the one just done.
    FIsAsc = !FIsAsc;
    FColumnClicked = column;
}
