#pragma once

#include <QTreeWidget>

// The report-style list of PDF files: one row per file, four columns.
// Column titles are one property ("File Name|Size|...") so that language
// files can set them like any other text.
class TNVFileListView : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(QString columnCaptions READ ColumnCaptions WRITE SetColumnCaptions)

public:
    explicit TNVFileListView(QWidget* parent = nullptr);

    [[nodiscard]] QString ColumnCaptions() const;
    void SetColumnCaptions(const QString& captions);
};
