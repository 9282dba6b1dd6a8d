#pragma once

#include <QTreeView>

// The folder picker's tree, with its in-place rename made controllable from
// outside: New Folder ends a rename that is under way.
class FolderTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit FolderTreeView(QWidget *parent = nullptr);

    bool isEditing() const;
    // Ends the rename under way, keeping the typed name.
    void finishEditing();
};
