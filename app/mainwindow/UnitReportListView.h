#pragma once

#include <QTreeWidget>

// A list of rows with column titles. The titles are one property
// ("File Name|Size|...") so that language files can set them like any other
// text; a title left out of the property keeps its text.
class TReportListView : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(QString columnCaptions READ ColumnCaptions WRITE SetColumnCaptions)

public:
    explicit TReportListView(QWidget* parent = nullptr);

    [[nodiscard]] QString ColumnCaptions() const;
    void SetColumnCaptions(const QString& captions);
};
