/*
 * Lets the user pick a folder from a tree that lists only folders, starting at the file system
 * root. SelectFolder builds the dialog, sets the check box and which buttons are shown, and
 * selects the start folder. If that fails it selects the pictures folder. It then runs the dialog
 * modally and copies the results out only on OK. Inside the dialog, every change of the current
 * node goes through TreeViewChange, which enables OK and New Folder. New Folder creates an unused
 * folder through the model and starts an in-place rename. The model is writable, so the rename
 * changes the folder on disk.
 */
#include "UnitSelectFolderDlg.h"

#include "FolderPathInput.h"
#include "FolderTreeView.h"
#include "NewFolderName.h"
#include "UnitUtility.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(394, 457);
constexpr int kTreeIndent = 19;

// A folder path as the model spells it: no trailing "/" except for the root.
QString modelPath(const QString &path)
{
    const QString trimmed = RemoveTrailingSlashes(path);
    return trimmed.isEmpty() ? QDir::rootPath() : trimmed;
}

} // namespace

bool SelectFolder(QWidget *owner, QString &Path, bool &Traverse, const QString &Title, int Options)
{
    // GetSpecialFolder creates the pictures folder when it is missing. If it cannot, it returns
    // empty, SelectPath then fails, and the dialog opens with no node current and OK disabled.
    const QString pictures = GetSpecialFolder(CSIDL_MYPICTURES);
    TselectFolderDlg dialog(owner);
    dialog.setWindowTitle(Title);
    dialog.cb_traverse->setChecked(Traverse);
    dialog.ApplyOptions(Options);
    // Path is replaced before the dialog runs, so the caller sees the normalised text even after
    // Cancel.
    Path = NormaliseStartFolder(Path);
    SendLanguageChanged(&dialog);
    if (!Path.isEmpty() && QFileInfo(Path).isDir())
        dialog.SelectPath(Path);
    // This covers an empty start path, a path that is not a folder, and a folder the model has no
    // node for.
    if (dialog.CurrentPath().isEmpty())
        dialog.SelectPath(pictures);

    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
        Path = dialog.CurrentPath();
        Traverse = dialog.cb_traverse->isChecked();
    }
    // Hands activation back to the owner once the modal dialog has closed.
    if (owner != nullptr)
        owner->activateWindow();
    return accepted;
}

TselectFolderDlg::TselectFolderDlg(QWidget *parent)
    : TLocalizedDialog(parent), cb_traverse(new QCheckBox(this)), btn_ok(new QPushButton(this)),
      btn_cancel(new QPushButton(this)), btn_newFolder(new QPushButton(this)), pl_TreeView(new QFrame(this)),
      TreeView(new TFolderTreeView(pl_TreeView)), FModel(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("selectFolderDlg"));
    setWindowTitle(QStringLiteral("Select A Folder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);

    cb_traverse->setObjectName(QStringLiteral("cb_traverse"));
    cb_traverse->setText(QStringLiteral("Include sub-directory"));
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->setText(QStringLiteral("OK"));
    btn_ok->setDefault(true);
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
    btn_cancel->setText(QStringLiteral("Cancel"));
    btn_newFolder->setObjectName(QStringLiteral("btn_newFolder"));
    btn_newFolder->setText(QStringLiteral("New Folder"));
    // Taking the focus would end a rename before the click could confirm it.
    btn_newFolder->setFocusPolicy(Qt::NoFocus);
    pl_TreeView->setObjectName(QStringLiteral("pl_TreeView"));

    connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_newFolder, &QPushButton::clicked, this, &TselectFolderDlg::btn_newFolderClick);

    // CreateTree needs the child widgets built above. TreeViewChange runs last so that OK and New
    // Folder start disabled while no node is current.
    CreateTree();
    LayOut();
    TreeViewChange();
}

void TselectFolderDlg::CreateTree()
{
    FModel->setObjectName(QStringLiteral("FolderModel"));
    // Lists drives and folders but no files, and leaves out the "." and ".." entries.
    FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    FModel->setReadOnly(false); // a rename in the tree renames the folder
    // The model lists nothing until a root path is set, so the root is set here before the tree
    // asks for any node.
    FModel->setRootPath(QDir::rootPath());

    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setModel(FModel);
    TreeView->setHeaderHidden(true);
    // Only column 0, the name, stays visible. The model's other columns are hidden.
    for (int column = 1; column < FModel->columnCount(); ++column)
        TreeView->hideColumn(column);
    TreeView->setIndentation(kTreeIndent);
    TreeView->setRootIsDecorated(false);
    TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    // A rename starts with the platform's edit key or with a click on the node that is already
    // selected.
    TreeView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    TreeView->expand(FModel->index(QDir::rootPath()));
    // setModel replaces the view's selection model, so this connection can only be made after the
    // model is set.
    connect(TreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TselectFolderDlg::TreeViewChange);
}

void TselectFolderDlg::LayOut()
{
    auto *treeLayout = new QVBoxLayout(pl_TreeView);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(TreeView);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cb_traverse);
    buttonRow->addWidget(btn_newFolder);
    buttonRow->addStretch();
    buttonRow->addWidget(btn_ok);
    buttonRow->addWidget(btn_cancel);

    auto *layout = new QVBoxLayout(this);
    // A stretch factor of 1 gives the tree all the spare height, and the button row keeps its
    // natural height.
    layout->addWidget(pl_TreeView, 1);
    layout->addLayout(buttonRow);
}

void TselectFolderDlg::ApplyOptions(int options)
{
    // Options is a bit set. For example, ShowOk|ShowCancel (12) hides the check box and the New
    // Folder button.
    cb_traverse->setVisible((options & ShowTraverse) != 0);
    btn_newFolder->setVisible((options & ShowNewFolder) != 0);
    btn_ok->setVisible((options & ShowOk) != 0);
    btn_cancel->setVisible((options & ShowCancel) != 0);
}

bool TselectFolderDlg::SelectPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    // The model only finds a node when the path is spelled without a trailing "/", except for the
    // root.
    const QModelIndex index = FModel->index(modelPath(path));
    if (!index.isValid())
        return false;
    // Setting the current index emits currentChanged, which makes TreeViewChange update the
    // buttons.
    TreeView->setCurrentIndex(index);
    TreeView->scrollTo(index);
    return true;
}

QString TselectFolderDlg::CurrentPath() const
{
    const QModelIndex current = TreeView->currentIndex();
    return current.isValid() ? FModel->filePath(current) : QString();
}

void TselectFolderDlg::btn_newFolderClick()
{
    // While a rename is open, a click finishes it instead of creating a second folder. This works
    // only because the button never takes the focus from the editor.
    if (TreeView->IsEditing()) {
        TreeView->FinishEditing();
        return;
    }
    const QModelIndex parent = TreeView->currentIndex();
    if (!parent.isValid())
        return;
    // NewFolderPath is given an existence test so that it picks a name no entry under the parent
    // uses yet. mkdir takes only the last part of that path.
    const QString path =
        NewFolderPath(FModel->filePath(parent), [](const QString &candidate) { return QFileInfo::exists(candidate); });
    // mkdir returns an invalid index when creation fails, and the tree is then left as it was.
    const QModelIndex created = FModel->mkdir(parent, QFileInfo(path).fileName());
    if (created.isValid()) {
        TreeView->expand(parent);
        TreeView->setCurrentIndex(created);
        TreeView->edit(created);
    }
    TreeViewChange();
}

void TselectFolderDlg::TreeViewChange()
{
    const QString path = CurrentPath();
    btn_ok->setEnabled(!path.isEmpty() && QFileInfo(path).isDir());
    // GetFolderState creates and deletes a probe file, so each change of the current node writes
    // to that folder once.
    btn_newFolder->setEnabled(!path.isEmpty() && GetFolderState(path) == FolderStateWritable);
}
