/*
 * Tests FolderPickerDialog both directly and through selectFolder, which opens the picker modally
 * and writes the chosen path and the traverse flag back through its reference arguments. Actions
 * reach the modal picker through whenPickerOpens and ModalDialogDriver. initTestCase points HOME
 * at a temporary folder so the Pictures fallback can be controlled. The tests cover the option
 * bits that choose which controls show, New Folder naming and in-place renaming, and Escape
 * handling. They also cover write permissions, start-path normalisation, the outcomes of OK and
 * Cancel, and typing a path.
 */
#include "FolderTreeView.h"
#include "ModalDialogDriver.h"
#include "FolderPickerDialog.h"

#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <unistd.h>

namespace {

// Queues action for the folder picker when it opens modally.
void whenPickerOpens(ModalDialogDriver &driver, std::function<void(FolderPickerDialog &)> action)
{
    // The action does nothing when the shown widget is not a FolderPickerDialog, since
    // qobject_cast then yields null.
    driver.enqueue([action = std::move(action)](QWidget *dialog) {
        auto *picker = qobject_cast<FolderPickerDialog *>(dialog);
        if (picker != nullptr)
            action(*picker);
    });
}

QStringList subFolders(const QString &path)
{
    // Sorted by name and excluding . and .., so the result can be compared with a QStringList
    // directly.
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestFolderPickerDialog : public QObject {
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
    void missingStartFolderOpensAtPictures_data();
    void missingStartFolderOpensAtPictures();
    void typedPathSelectsTheFolder();

private:
    QTemporaryDir m_home; // the pictures fallback lies inside it
};

void TestFolderPickerDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME must be set before any picker looks up the pictures folder; with XDG_CONFIG_HOME unset,
    // the user configuration is also looked up under the new HOME.
    qputenv("HOME", m_home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
}

void TestFolderPickerDialog::optionBitsShowParts_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QList<bool>>("shown"); // box, New Folder, OK, Cancel

    // The rows imply the bits: the box is 1, New Folder 2, OK 4 and Cancel 8, so 13 = 1+4+8 and 14
    // = 2+4+8.
    QTest::newRow("Add Folder (13)") << 13 << QList<bool>{true, false, true, true};
    QTest::newRow("Browse (14)") << 14 << QList<bool>{false, true, true, true};
    QTest::newRow("OK alone (4)") << 4 << QList<bool>{false, false, true, false};
    QTest::newRow("none") << 0 << QList<bool>{false, false, false, false};
}

void TestFolderPickerDialog::optionBitsShowParts()
{
    QFETCH(int, options);
    QFETCH(QList<bool>, shown);
    FolderPickerDialog dialog;
    dialog.applyOptions(options);
    const QList<bool> actual{!dialog.cb_traverse->isHidden(), !dialog.btn_newFolder->isHidden(),
                             !dialog.btn_ok->isHidden(), !dialog.btn_cancel->isHidden()};
    QCOMPARE(actual, shown);
}

void TestFolderPickerDialog::newFolderTakesTheFirstFreeName()
{
    QTemporaryDir dir;
    // With "New Folder" and "New Folder(1)" taken, the button must pick the first free suffix (2),
    // written with no space, then select it and start editing its name.
    QVERIFY(QDir(dir.path()).mkdir("New Folder"));
    QVERIFY(QDir(dir.path()).mkdir("New Folder(1)"));
    FolderPickerDialog dialog;
    dialog.show();
    QVERIFY(dialog.selectPath(dir.path()));
    QVERIFY(dialog.btn_newFolder->isEnabled());

    dialog.btn_newFolder->click();
    const QString created = dir.filePath("New Folder(2)");
    QVERIFY(QFileInfo(created).isDir());
    QCOMPARE(dialog.currentPath(), created);
    QVERIFY(dialog.treeView->isEditing());
}

void TestFolderPickerDialog::newFolderWhileRenamingConfirmsTheRename()
{
    QTemporaryDir dir;
    FolderPickerDialog dialog;
    dialog.show();
    QVERIFY(dialog.selectPath(dir.path()));
    dialog.btn_newFolder->click();
    auto *editor = qobject_cast<QLineEdit *>(dialog.treeView->indexWidget(dialog.treeView->currentIndex()));
    QVERIFY(editor != nullptr);
    editor->setText("Reports");

    // A second click while the editor is open commits "Reports" as the new name instead of
    // creating another folder, so only one folder exists.
    dialog.btn_newFolder->click();
    QVERIFY(!dialog.treeView->isEditing());
    QCOMPARE(subFolders(dir.path()), QStringList{"Reports"});
}

void TestFolderPickerDialog::escapeCancelsTheRenameThenCloses()
{
    QTemporaryDir dir;
    FolderPickerDialog dialog;
    dialog.show();
    QVERIFY(dialog.selectPath(dir.path()));
    dialog.btn_newFolder->click();
    QWidget *editor = dialog.treeView->indexWidget(dialog.treeView->currentIndex());
    QVERIFY(editor != nullptr);
    qobject_cast<QLineEdit *>(editor)->setText("Typed");

    // The first Escape only ends editing: the typed name is dropped and the folder keeps its
    // default name. The second Escape, on the tree, rejects the dialog.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!dialog.treeView->isEditing());
    QVERIFY(dialog.isVisible());
    QCOMPARE(subFolders(dir.path()), QStringList{"New Folder"});

    QTest::keyClick(dialog.treeView, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestFolderPickerDialog::readOnlyFolderDisablesNewFolder()
{
    // The superuser ignores permission bits, so the locked folder would still accept a new folder.
    if (geteuid() == 0)
        QSKIP("the superuser may write into any folder");
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    // With read and execute only, the folder can still be chosen with OK but not extended with New
    // Folder.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    FolderPickerDialog dialog;
    QVERIFY(dialog.selectPath(locked));
    QVERIFY(dialog.btn_ok->isEnabled());
    QVERIFY(!dialog.btn_newFolder->isEnabled());
    // Restores write permission so QTemporaryDir can delete the folder when it goes out of scope.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestFolderPickerDialog::startPathIsNormalisedEvenOnCancel()
{
    QTemporaryDir dir;
    // The doubled trailing slash must collapse to one even though the user cancels, and traverse
    // keeps its value; pendingCount 0 shows the picker opened and the action ran.
    QString path = dir.path() + "//";
    bool traverse = true;
    ModalDialogDriver driver;
    whenPickerOpens(driver, [](FolderPickerDialog &dialog) { dialog.btn_cancel->click(); });
    QVERIFY(!selectFolder(nullptr, path, traverse, "Pick", ShowTraverse | ShowOk | ShowCancel));
    QCOMPARE(driver.pendingCount(), 0);
    QCOMPARE(path, dir.path() + "/");
    QVERIFY(traverse);
}

void TestFolderPickerDialog::okReturnsTheFolderAndTheBox()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("inner"));
    QString path = dir.filePath("inner");
    bool traverse = false;
    QString title;
    ModalDialogDriver driver;
    // Records the title passed to selectFolder, checks the box and accepts; on OK both the path
    // and the new traverse value come back.
    whenPickerOpens(driver, [&title](FolderPickerDialog &dialog) {
        title = dialog.windowTitle();
        dialog.cb_traverse->setChecked(true);
        dialog.btn_ok->click();
    });
    QVERIFY(selectFolder(nullptr, path, traverse, "Pick a folder", ShowTraverse | ShowOk | ShowCancel));
    QCOMPARE(path, dir.filePath("inner"));
    QVERIFY(traverse);
    QCOMPARE(title, QStringLiteral("Pick a folder"));
    // No message box appeared on the way.
    QVERIFY(driver.unexpectedTexts().isEmpty());
}

void TestFolderPickerDialog::missingStartFolderOpensAtPictures_data()
{
    QTest::addColumn<bool>("picturesExist");
    QTest::addColumn<QString>("opensAt");

    QTest::newRow("pictures folder there") << true << "Pictures";
    // Without Pictures, the picker opens at home itself and must not create Pictures; an empty
    // opensAt makes cleanPath of home plus "/" equal home.
    QTest::newRow("no pictures folder: home, nothing made") << false << "";
}

void TestFolderPickerDialog::missingStartFolderOpensAtPictures()
{
    QFETCH(bool, picturesExist);
    QFETCH(QString, opensAt);
    // m_home lives across rows, so a Pictures folder left by the previous row is removed first.
    QDir(m_home.filePath("Pictures")).removeRecursively();
    if (picturesExist)
        QVERIFY(QDir(m_home.path()).mkdir("Pictures"));
    QString path = m_home.filePath("no/such/folder");
    bool traverse = false;
    ModalDialogDriver driver;
    whenPickerOpens(driver, [](FolderPickerDialog &dialog) { dialog.btn_ok->click(); });
    QVERIFY(selectFolder(nullptr, path, traverse, "Pick", ShowNewFolder | ShowOk | ShowCancel));
    // The start folder does not exist, so OK accepts the fallback folder where the picker opened.
    QCOMPARE(path, QDir::cleanPath(m_home.filePath(opensAt)));
    QCOMPARE(QFileInfo::exists(m_home.filePath("Pictures")), picturesExist);
}

void TestFolderPickerDialog::typedPathSelectsTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("a/b"));
    QString path = dir.path();
    bool traverse = false;
    ModalDialogDriver driver;
    QString shownAtStart;
    // The path field starts with the start path; typing another path and pressing Return selects
    // that folder and, as selectFolder returning true shows, accepts the dialog.
    whenPickerOpens(driver, [&](FolderPickerDialog &dialog) {
        shownAtStart = dialog.edt_path->text();
        dialog.edt_path->clear();
        QTest::keyClicks(dialog.edt_path, dir.filePath("a/b"));
        QTest::keyClick(dialog.edt_path, Qt::Key_Return);
    });
    QVERIFY(selectFolder(nullptr, path, traverse, "Pick", ShowNewFolder | ShowOk | ShowCancel));
    QCOMPARE(shownAtStart, dir.path());
    QCOMPARE(path, dir.filePath("a/b"));
}

QTEST_MAIN(TestFolderPickerDialog)
#include "tst_folderpickerdialog.moc"
