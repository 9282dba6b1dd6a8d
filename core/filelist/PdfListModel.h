#pragma once

#include "FileListColumn.h"
#include "FileListSorter.h"
#include "PdfEntryList.h"

#include <QAbstractTableModel>
#include <QStringList>

// The listed PDF files, one row each: file name, size, total pages, the
// page selection and the result of the last conversion. Rows are added at the end, and a header click sorts them
// by the rules of FileListSorter.
class PdfListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit PdfListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    // Column titles are display texts only; language files set them.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    [[nodiscard]] const PdfEntryList& entries() const { return m_entries; }
    [[nodiscard]] const PdfEntry& entry(int row) const { return m_entries.at(row); }

    // Appends a row for path with all pages selected.
    void addFile(const QString& path, int totalPages);
    void clear();
    void setSelection(int row, const PageSelection& selection);
    void setResult(int row, const RowResult& result);
    // Rows from firstRow on that lie in one of the added folders remember it.
    void noteAddedFolders(int firstRow, const QStringList& addedFolders);
    // Forgets every row's result, as a new conversion starts.
    void clearResults();
    // Shown texts that the rows do not keep ("All Pages", the results)
    // follow a new language.
    void refreshDisplay();

    // Sorts by a clicked column; false for a column that does not sort.
    // Rows are rewritten in place, so a highlighted row keeps its place and
    // then shows another file.
    bool sortByColumn(int column);

    // Blank selections become the default page list; true when one did.
    bool fillBlankSelections();

private:
    void allRowsRewritten();

    PdfEntryList m_entries;
    FileListSorter m_sorter;
    QStringList m_captions;
};
