#pragma once

#include "LocalizedDialog.h"

class QCheckBox;
class QFileSystemModel;
class QFrame;
class QLineEdit;
class QPushButton;
class FolderTreeView;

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
bool selectFolder(QWidget *owner, QString &path, bool &Traverse, const QString &Title, int Options);

// The folder picker: folders only, rooted at "/", with in-place rename and an
// optional New Folder button.
class FolderPickerDialog : public LocalizedDialog {
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TselectFolderDlg")

public:
    explicit FolderPickerDialog(QWidget *parent = nullptr);

    void applyOptions(int options);

    // Makes the node of path current; false when there is no such folder.
    bool selectPath(const QString &path);
    // The current node's folder; empty when there is none.
    QString currentPath() const;

    void btn_newFolderClick();

    QCheckBox *cb_traverse;
    QPushButton *btn_ok;
    QPushButton *btn_cancel;
    QPushButton *btn_newFolder;
    QLineEdit *edt_path; // the chosen folder as a path, to read or type
    QFrame *pl_TreeView;
    FolderTreeView *treeView;

private:
    void createTree();
    void layOut();
    void treeViewChange();

    QFileSystemModel *m_model;
};
