#pragma once

#include <QTreeView>

// The report-style list of PDF files on a PdfListModel: whole rows, any
// number selected, the file name taking the width the other columns leave. The
// column titles are one property ("File Name|Size|...") so that language
// files set them like any other text; a title left out keeps its text.
class FileListView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QString columnCaptions READ columnCaptions WRITE setColumnCaptions)

public:
    explicit FileListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    [[nodiscard]] QString columnCaptions() const;
    void setColumnCaptions(const QString& captions);

    // The current row when it is selected, else the first selected row;
    // -1 when none is selected.
    [[nodiscard]] int selectedRow() const;
    // Every selected row, top first.
    [[nodiscard]] QList<int> selectedRowNumbers() const;
    // Makes row the current and only selected row.
    void selectRow(int row);

};
