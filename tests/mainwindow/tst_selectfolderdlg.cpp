/*
 * Tests the folder picker TselectFolderDlg directly and through SelectFolder, which runs it
 * modally. The direct tests build the dialog and call ApplyOptions or SelectPath. They then check
 * its buttons, its tree view and the folders it creates on disk. The modal tests queue an action
 * with whenPickerOpens so that ModalDialogDriver answers the dialog while SelectFolder blocks,
 * then check the path and box value passed back by reference. initTestCase points HOME at FHome
 * before any test runs, so the Pictures fallback lands inside the temporary folder.
 */
#include "FolderTreeView.h"
#include "ModalDialogDriver.h"
#include "UnitSelectFolderDlg.h"

#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <unistd.h>

namespace {

// Queues action for the folder picker when it opens modally.
void whenPickerOpens(ModalDialogDriver &driver, std::function<void(TselectFolderDlg &)> action)
{
    // The action is moved into the queued lambda so it outlives whenPickerOpens; when the opened
    // dialog is not a TselectFolderDlg, the action is skipped.
    driver.enqueue([action = std::move(action)](QWidget *dialog) {
        auto *picker = qobject_cast<TselectFolderDlg *>(dialog);
        if (picker != nullptr)
            action(*picker);
    });
}

// Lists the immediate subfolder names sorted by name, without . and .., so a test can compare
// exactly which folders exist on disk.
QStringList subFolders(const QString &path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSelectFolderDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void optionBitsShowParts_data();
    void optionBitsShowParts();
    void newFolderTakesTheFirstFreeName();
    void newFolderWhileRenamingConfirmsTheRename();
    void escapeCancelsTheRenameThenCloses();
    void readOnlyFolderDisablesNewFolder();
    void startPathIsNormalisedEvenOnCancel();
    void okReturnsTheFolderAndTheBox();
    void missingStartFolderOpensAtPictures();

private:
    // HOME points here for the whole run, so the folder must live until the last test ends;
    // missingStartFolderOpensAtPictures expects FHome/Pictures as its fallback.
    QTemporaryDir FHome; // the pictures fallback lies inside it
};

void TestSelectFolderDlg::initTestCase()
{
    QVERIFY(FHome.isValid());
    // Unsetting XDG_CONFIG_HOME keeps a value from the surrounding environment from taking
    // precedence over the temporary HOME.
    qputenv("HOME", FHome.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
}

void TestSelectFolderDlg::optionBitsShowParts_data()
{
    QTest::addColumn<int>("options");
    // Each row lists whether the traverse box, New Folder, OK and Cancel are shown, in that order;
    // for example 14 shows the last three and hides the box, while 0 hides all four.
    QTest::addColumn<QList<bool>>("shown"); // box, New Folder, OK, Cancel

    QTest::newRow("Add Folder (13)") << 13 << QList<bool>{true, false, true, true};
    QTest::newRow("Browse (14)") << 14 << QList<bool>{false, true, true, true};
    QTest::newRow("OK alone (4)") << 4 << QList<bool>{false, false, true, false};
    QTest::newRow("none") << 0 << QList<bool>{false, false, false, false};
}

void TestSelectFolderDlg::optionBitsShowParts()
{
    QFETCH(int, options);
    QFETCH(QList<bool>, shown);
    TselectFolderDlg dialog;
    dialog.ApplyOptions(options);
    // isHidden reads each widget's own hidden flag, so the check works without showing the dialog.
    const QList<bool> actual{!dialog.cb_traverse->isHidden(), !dialog.btn_newFolder->isHidden(),
                             !dialog.btn_ok->isHidden(), !dialog.btn_cancel->isHidden()};
    QCOMPARE(actual, shown);
}

void TestSelectFolderDlg::newFolderTakesTheFirstFreeName()
{
    QTemporaryDir dir;
    // With New Folder and New Folder(1) taken, the first free name is New Folder(2), which the
    // click must create and select.
    QVERIFY(QDir(dir.path()).mkdir("New Folder"));
    QVERIFY(QDir(dir.path()).mkdir("New Folder(1)"));
    TselectFolderDlg dialog;
    dialog.show();
    QVERIFY(dialog.SelectPath(dir.path()));
    QVERIFY(dialog.btn_newFolder->isEnabled());

    dialog.btn_newFolder->click();
    const QString created = dir.filePath("New Folder(2)");
    QVERIFY(QFileInfo(created).isDir());
    QCOMPARE(dialog.CurrentPath(), created);
    // The new folder opens straight into name editing, so the user can rename it at once.
    QVERIFY(dialog.TreeView->IsEditing());
}

void TestSelectFolderDlg::newFolderWhileRenamingConfirmsTheRename()
{
    QTemporaryDir dir;
    TselectFolderDlg dialog;
    dialog.show();
    QVERIFY(dialog.SelectPath(dir.path()));
    dialog.btn_newFolder->click();
    // The rename editor is the index widget at the current index, which is the new folder's row.
    auto *editor = qobject_cast<QLineEdit *>(dialog.TreeView->indexWidget(dialog.TreeView->currentIndex()));
    QVERIFY(editor != nullptr);
    editor->setText("Reports");

    // A second click while the name is being edited commits the typed name instead of making
    // another folder, so only Reports exists afterwards.
    dialog.btn_newFolder->click();
    QVERIFY(!dialog.TreeView->IsEditing());
    QCOMPARE(subFolders(dir.path()), QStringList{"Reports"});
}

void TestSelectFolderDlg::escapeCancelsTheRenameThenCloses()
{
    QTemporaryDir dir;
    TselectFolderDlg dialog;
    dialog.show();
    QVERIFY(dialog.SelectPath(dir.path()));
    dialog.btn_newFolder->click();
    QWidget *editor = dialog.TreeView->indexWidget(dialog.TreeView->currentIndex());
    QVERIFY(editor != nullptr);
    qobject_cast<QLineEdit *>(editor)->setText("Typed");

    // The first Escape goes to the editor and only cancels the rename: the dialog stays open and
    // the folder keeps its default name.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!dialog.TreeView->IsEditing());
    QVERIFY(dialog.isVisible());
    QCOMPARE(subFolders(dir.path()), QStringList{"New Folder"});

    // With no editor open, Escape on the tree closes the dialog as a rejection.
    QTest::keyClick(dialog.TreeView, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSelectFolderDlg::readOnlyFolderDisablesNewFolder()
{
    // The superuser ignores the permission bits, so the read-only folder would not restrict
    // anything.
    if (geteuid() == 0)
        QSKIP("the superuser may write into any folder");
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    // Owner read and execute without write lets the folder be listed and chosen but not written
    // into.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    TselectFolderDlg dialog;
    QVERIFY(dialog.SelectPath(locked));
    // OK stays enabled because choosing a folder needs no write access, while New Folder, which
    // creates inside it, is disabled.
    QVERIFY(dialog.btn_ok->isEnabled());
    QVERIFY(!dialog.btn_newFolder->isEnabled());
    // Write permission is restored so QTemporaryDir can delete the folder; this runs only when the
    // checks above pass, because a failing QVERIFY returns early.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestSelectFolderDlg::startPathIsNormalisedEvenOnCancel()
{
    QTemporaryDir dir;
    // The doubled trailing slash comes back as a single one even though the user cancels, so
    // SelectFolder writes the normalised start path back whatever the outcome.
    QString path = dir.path() + "//";
    bool traverse = true;
    ModalDialogDriver driver;
    whenPickerOpens(driver, [](TselectFolderDlg &dialog) { dialog.btn_cancel->click(); });
    QVERIFY(!SelectFolder(nullptr, path, traverse, "Pick", ShowTraverse | ShowOk | ShowCancel));
    // No pending actions means the dialog did open and the queued cancel ran.
    QCOMPARE(driver.pendingCount(), 0);
    QCOMPARE(path, dir.path() + "/");
    // Cancel leaves the box value as it was passed in.
    QVERIFY(traverse);
}

void TestSelectFolderDlg::okReturnsTheFolderAndTheBox()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("inner"));
    QString path = dir.filePath("inner");
    bool traverse = false;
    QString title;
    ModalDialogDriver driver;
    // The title is read inside the action, while SelectFolder's dialog is open.
    whenPickerOpens(driver, [&title](TselectFolderDlg &dialog) {
        title = dialog.windowTitle();
        dialog.cb_traverse->setChecked(true);
        dialog.btn_ok->click();
    });
    QVERIFY(SelectFolder(nullptr, path, traverse, "Pick a folder", ShowTraverse | ShowOk | ShowCancel));
    QCOMPARE(path, dir.filePath("inner"));
    QVERIFY(traverse);
    QCOMPARE(title, QStringLiteral("Pick a folder"));
    // The driver recorded no unexpected texts during the run.
    QVERIFY(driver.unexpectedTexts().isEmpty());
}

void TestSelectFolderDlg::missingStartFolderOpensAtPictures()
{
    // The start folder does not exist, so the dialog falls back to Pictures under HOME, which is
    // FHome; OK then returns that fallback.
    QString path = FHome.filePath("no/such/folder");
    bool traverse = false;
    ModalDialogDriver driver;
    whenPickerOpens(driver, [](TselectFolderDlg &dialog) { dialog.btn_ok->click(); });
    QVERIFY(SelectFolder(nullptr, path, traverse, "Pick", ShowNewFolder | ShowOk | ShowCancel));
    QCOMPARE(path, FHome.filePath("Pictures"));
}

QTEST_MAIN(TestSelectFolderDlg)
#include "tst_selectfolderdlg.moc"
