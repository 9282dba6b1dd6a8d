/*
 * Lets the user pick a folder from a QFileSystemModel tree that shows folders only, with a path
 * field kept in step with the tree's current node. selectFolder builds the dialog, applies the
 * options and start folder, runs it modally and copies the chosen path and the traverse state back
 * only on OK. Inside the dialog, each change of the current node goes through treeViewChange,
 * which rewrites the path field and enables OK and New Folder. Typing in the field goes the other
 * way through selectPath. New Folder creates a folder under the current node and opens its name
 * for editing.
 */
#include "FolderPickerDialog.h"

#include "FolderPathInput.h"
#include "FolderTreeView.h"
#include "NewFolderName.h"
#include "PathUtils.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(394, 457);
constexpr int kTreeIndent = 19;

// A folder path as the model spells it: no trailing "/" except for the root.
QString modelPath(const QString &path)
{
    // For example "/home/user/" becomes "/home/user"; an input such as "/" trims to empty, and the
    // root path is returned in its place.
    const QString trimmed = removeTrailingSlashes(path);
    return trimmed.isEmpty() ? QDir::rootPath() : trimmed;
}

} // namespace

bool selectFolder(QWidget *owner, QString &path, bool &Traverse, const QString &Title, int Options)
{
    FolderPickerDialog dialog(owner);
    dialog.setWindowTitle(Title);
    dialog.cb_traverse->setChecked(Traverse);
    dialog.applyOptions(Options);
    path = normaliseStartFolder(path);
    sendLanguageChanged(&dialog);
    // Even an existing folder can fail in selectPath when the model cannot place it; currentPath
    // then stays empty and the fallbacks below take over.
    if (!path.isEmpty() && QFileInfo(path).isDir())
        dialog.selectPath(path);
    // Without a usable start the pictures folder, if there is one, else
    // home; nothing is created for it.
    if (dialog.currentPath().isEmpty()
        && !dialog.selectPath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)))
        dialog.selectPath(QDir::homePath());

    // Path and Traverse are written back only when the dialog was accepted.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
        path = dialog.currentPath();
        Traverse = dialog.cb_traverse->isChecked();
    }
    // Hands the focus back to the owner once the modal dialog has closed.
    if (owner != nullptr)
        owner->activateWindow();
    return accepted;
}

FolderPickerDialog::FolderPickerDialog(QWidget *parent)
    : LocalizedDialog(parent), cb_traverse(new QCheckBox(this)), btn_ok(new QPushButton(this)),
      btn_cancel(new QPushButton(this)), btn_newFolder(new QPushButton(this)), edt_path(new QLineEdit(this)),
      pl_TreeView(new QFrame(this)),
      treeView(new FolderTreeView(pl_TreeView)), m_model(new QFileSystemModel(this))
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
    edt_path->setObjectName(QStringLiteral("edt_path"));
    // A typed folder that exists is selected at once; Enter then takes it.
    connect(edt_path, &QLineEdit::textEdited, this, [this](const QString& typed) { selectPath(typed); });

    connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_newFolder, &QPushButton::clicked, this, &FolderPickerDialog::btn_newFolderClick);

    createTree();
    layOut();
    // Run once by hand so the path field and the buttons match the tree before any node is
    // current.
    treeViewChange();
}

void FolderPickerDialog::createTree()
{
    m_model->setObjectName(QStringLiteral("FolderModel"));
    // Drives lists the drive roots on platforms that have them; NoDotAndDotDot keeps "." and ".."
    // out of every folder.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(false); // a rename in the tree renames the folder
    m_model->setRootPath(QDir::rootPath());

    treeView->setObjectName(QStringLiteral("TreeView"));
    treeView->setModel(m_model);
    treeView->setHeaderHidden(true);
    // Only column 0, the folder name, stays visible; the model's other columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        treeView->hideColumn(column);
    treeView->setIndentation(kTreeIndent);
    treeView->setRootIsDecorated(false);
    treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    // A rename starts with the edit key or a click on the already selected node; double-click is
    // left for expanding.
    treeView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    treeView->expand(m_model->index(QDir::rootPath()));
    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection made earlier would be lost.
    connect(treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderPickerDialog::treeViewChange);
}

void FolderPickerDialog::layOut()
{
    auto *treeLayout = new QVBoxLayout(pl_TreeView);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(treeView);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cb_traverse);
    buttonRow->addWidget(btn_newFolder);
    buttonRow->addStretch();
    buttonRow->addWidget(btn_ok);
    buttonRow->addWidget(btn_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(edt_path);
    layout->addWidget(pl_TreeView, 1);
    layout->addLayout(buttonRow);
}

void FolderPickerDialog::applyOptions(int options)
{
    // Each bit shows one part; for example options 12 (4 | 8) shows only OK and Cancel.
    cb_traverse->setVisible((options & ShowTraverse) != 0);
    btn_newFolder->setVisible((options & ShowNewFolder) != 0);
    btn_ok->setVisible((options & ShowOk) != 0);
    btn_cancel->setVisible((options & ShowCancel) != 0);
}

bool FolderPickerDialog::selectPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    // The path is put into the model's spelling first, since the model does not place paths with a
    // trailing "/"; an invalid index leaves the current node unchanged.
    const QModelIndex index = m_model->index(modelPath(path));
    if (!index.isValid())
        return false;
    // Setting the current index fires currentChanged, so treeViewChange updates the field and
    // buttons.
    treeView->setCurrentIndex(index);
    treeView->scrollTo(index);
    return true;
}

QString FolderPickerDialog::currentPath() const
{
    const QModelIndex current = treeView->currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

void FolderPickerDialog::btn_newFolderClick()
{
    // A click while a name is being edited only ends that edit; the button's NoFocus policy keeps
    // the editor open until this point.
    if (treeView->isEditing()) {
        treeView->finishEditing();
        return;
    }
    const QModelIndex parent = treeView->currentIndex();
    if (!parent.isValid())
        return;
    // newFolderPath gets the parent folder and QFileInfo::exists as its test for taken names; only
    // the last component of the path it returns is used as the new folder's name.
    const QString path =
        newFolderPath(m_model->filePath(parent), [](const QString &candidate) { return QFileInfo::exists(candidate); });
    // mkdir creates the folder on disk and returns its node; an invalid index means creation
    // failed, and then the selection stays as it was.
    const QModelIndex created = m_model->mkdir(parent, QFileInfo(path).fileName());
    if (created.isValid()) {
        treeView->expand(parent);
        treeView->setCurrentIndex(created);
        treeView->edit(created);
    }
    // Called on success and failure alike so the field and buttons always match the current node.
    treeViewChange();
}

void FolderPickerDialog::treeViewChange()
{
    const QString path = currentPath();
    // Rewriting the field while it names the same folder would move the caret.
    if (modelPath(edt_path->text()) != path)
        edt_path->setText(path);
    btn_ok->setEnabled(!path.isEmpty() && QFileInfo(path).isDir());
    // New Folder is enabled only for a folder that getFolderState reports as writable.
    btn_newFolder->setEnabled(!path.isEmpty() && getFolderState(path) == FolderStateWritable);
}
