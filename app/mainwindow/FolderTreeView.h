#pragma once

#include <QTreeView>

// The folder picker's tree, with its in-place rename made controllable from
// outside: New Folder ends a rename that is under way.
class TFolderTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit TFolderTreeView(QWidget *parent = nullptr);

    bool IsEditing() const;
    // Ends the rename under way, keeping the typed name.
    void FinishEditing();
};
