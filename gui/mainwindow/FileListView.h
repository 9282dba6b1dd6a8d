#pragma once

#include <QTreeView>

// The report-style list of PDF files on a PdfListModel: whole rows, one
// selected at a time, columns that keep their shares of the width. The
// column titles are one property ("File Name|Size|...") so that language
// files set them like any other text; a title left out keeps its text.
class FileListView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QString columnCaptions READ columnCaptions WRITE setColumnCaptions)

public:
    explicit FileListView(QWidget* parent = nullptr);

    [[nodiscard]] QString columnCaptions() const;
    void setColumnCaptions(const QString& captions);

    // The selected row, or -1.
    [[nodiscard]] int selectedRow() const;
    void selectRow(int row);

signals:
    // Before the list itself handles the key or the move.
    void keyPressed(int key);
    void mouseMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
