#pragma once

#include <QTreeWidget>

// A list of rows with column titles. The titles are one property
// ("File Name|Size|...") so that language files can set them like any other
// text; a title left out of the property keeps its text.
class ReportListView : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(QString columnCaptions READ columnCaptions WRITE setColumnCaptions)

public:
    explicit ReportListView(QWidget* parent = nullptr);

    [[nodiscard]] QString columnCaptions() const;
    void setColumnCaptions(const QString& captions);
};
