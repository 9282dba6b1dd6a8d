#pragma once

#include "UnitLocalizedDialog.h"

class QCheckBox;
class QFileSystemModel;
class QFrame;
class QPushButton;
class TFolderTreeView;

// Which parts of the folder picker are shown; a part whose bit is clear is
// hidden.
enum SelectFolderOption {
    ShowTraverse = 1,  // "Include sub-directory"
    ShowNewFolder = 2,
    ShowOk = 4,
    ShowCancel = 8,
};

// Picks a folder from a tree of the file system's folders. Path is the start
// folder and, on OK, the chosen one; it is normalised to one trailing "/"
// even when the user cancels. Traverse is the include-sub-folders box's
// state in and, on OK, out. True when the user pressed OK.
bool SelectFolder(QWidget *owner, QString &Path, bool &Traverse, const QString &Title, int Options);

// The folder picker: folders only, rooted at "/", with in-place rename and an
// optional New Folder button.
class TselectFolderDlg : public TLocalizedDialog {
    Q_OBJECT

public:
    explicit TselectFolderDlg(QWidget *parent = nullptr);

    void ApplyOptions(int options);

    // Makes the node of path current; false when there is no such folder.
    bool SelectPath(const QString &path);
    // The current node's folder; empty when there is none.
    QString CurrentPath() const;

    void btn_newFolderClick();

    QCheckBox *cb_traverse;
    QPushButton *btn_ok;
    QPushButton *btn_cancel;
    QPushButton *btn_newFolder;
    QFrame *pl_TreeView;
    TFolderTreeView *TreeView;

private:
    void CreateTree();
    void LayOut();
    void TreeViewChange();

    QFileSystemModel *FModel;
};
