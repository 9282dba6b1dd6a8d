/*
 * Checks, with Qt Test, the file list's free-standing rule functions. These cover which added
 * folder holds a file, the row selected after a removal, the state of the Remove controls,
 * page-list editing, where a message box goes, free new-folder names and how dropped items are
 * sorted. Each _data slot fills a table and its twin slot fetches one row at a time. The twin then
 * compares the helper's result with the expected column, so the column names and types in both
 * slots must match.
 */
#include "DropCandidates.h"
#include "FileListRules.h"
#include "FolderStructure.h"
#include "NewFolderName.h"

#include <QtTest>

#include <optional>

// Registers std::optional<bool> with Qt's meta-type system so QTest can store it as a data column
// and QFETCH can read it back in removeControls.
Q_DECLARE_METATYPE(std::optional<bool>)

class TestFileListRules : public QObject {
    Q_OBJECT

private slots:
    void folderStructure_data();
    void folderStructure();
    void selectionAfterRemoval_data();
    void selectionAfterRemoval();
    void removeControls_data();
    void removeControls();
    void pageListEditEnabling();
    void messageBoxCentring_data();
    void messageBoxCentring();
    void newFolderNames_data();
    void newFolderNames();
    void droppedItems();
    void dropKeepsLocalFilesOnly();
};

void TestFileListRules::folderStructure_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("addedFolders");
    QTest::addColumn<QString>("addedFolder");
    QTest::addColumn<QString>("subfolder");

    QTest::newRow("directly in the folder") << "/in/a.pdf" << QStringList{"/in"} << "/in" << "";
    // A trailing slash on the added folder still matches, and the added folder comes back without
    // it.
    QTest::newRow("below it") << "/in/sub/dir/a.pdf" << QStringList{"/in/"} << "/in" << "sub/dir";
    // When nested added folders both hold the file, the longer one, /in/sub, wins and the
    // subfolder is empty.
    QTest::newRow("the deepest folder holds it") << "/in/sub/a.pdf" << QStringList{"/in", "/in/sub"} << "/in/sub"
                                                 << "";
    // /input does not lie under /in, because matching is by whole path component and not by string
    // prefix, so neither an added folder nor a subfolder is found.
    QTest::newRow("a name sharing the folder's start") << "/input/a.pdf" << QStringList{"/in"} << "" << "";
    // With no added folders the file counts as added on its own, and subfolderOf of the empty
    // folder is expected to be empty.
    QTest::newRow("added by itself") << "/x/a.pdf" << QStringList{} << "" << "";
    // The root / is kept as is, and the subfolder is everything between it and the file name.
    QTest::newRow("the root folder") << "/x/a.pdf" << QStringList{"/"} << "/" << "x";
}

void TestFileListRules::folderStructure()
{
    QFETCH(QString, path);
    QFETCH(QStringList, addedFolders);
    QFETCH(QString, addedFolder);
    QFETCH(QString, subfolder);
    QCOMPARE(addedFolderOf(path, addedFolders), addedFolder);
    // subfolderOf is given the expected added folder rather than the computed one, so a failure
    // here points at subfolderOf alone.
    QCOMPARE(subfolderOf(path, addedFolder), subfolder);
}

void TestFileListRules::selectionAfterRemoval_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<int>("selected");

    QTest::newRow("middle of three: the follower moves up") << 1 << 2 << 1;
    QTest::newRow("first of three") << 0 << 2 << 0;
    // Removing the last row moves the selection to the new last row, rowsLeft - 1 = 1.
    QTest::newRow("last of three: the new last row") << 2 << 2 << 1;
    // -1 stands for no selection once no rows remain.
    QTest::newRow("the only row") << 0 << 0 << -1;
}

void TestFileListRules::selectionAfterRemoval()
{
    QFETCH(int, removed);
    QFETCH(int, rowsLeft);
    QFETCH(int, selected);
    // The :: reaches the free function, which the slot of the same name would otherwise hide.
    QCOMPARE(::selectionAfterRemoval(removed, rowsLeft), selected);
}

void TestFileListRules::removeControls_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("buttonEnabled");
    // An empty optional means leave the button as it is; a value is the enabled state to set.
    QTest::addColumn<std::optional<bool>>("update");

    QTest::newRow("empty list disables") << 0 << true << std::optional<bool>(false);
    // An empty list yields false whether or not the button is already enabled.
    QTest::newRow("empty list, already disabled") << 0 << false << std::optional<bool>(false);
    QTest::newRow("rows with a disabled button enable") << 3 << false << std::optional<bool>(true);
    // A selection item disabled by the selection check stays so.
    QTest::newRow("rows with an enabled button: no change") << 3 << true << std::optional<bool>();
}

void TestFileListRules::removeControls()
{
    QFETCH(int, rows);
    QFETCH(bool, buttonEnabled);
    QFETCH(std::optional<bool>, update);
    QCOMPARE(removeControlsUpdate(rows, buttonEnabled), update);
}

void TestFileListRules::pageListEditEnabling()
{
    // Of the three cases checked, only false followed by true enables editing.
    QVERIFY(pageListEditEnabled(false, true));
    QVERIFY(!pageListEditEnabled(true, true));
    QVERIFY(!pageListEditEnabled(false, false));
}

void TestFileListRules::messageBoxCentring_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("topLeft");

    // The top-left is the owner's centre minus half the box: 100 + 800/2 - 200/2 = 400 and 50 +
    // 600/2 - 100/2 = 300.
    QTest::newRow("even sizes") << QRect(100, 50, 800, 600) << QSize(200, 100) << QPoint(400, 300);
    // Integer halving: 801/2 = 400 and 201/2 = 100 give x = 300; 601/2 = 300 and 101/2 = 50 give y
    // = 250.
    QTest::newRow("odd sizes halve down") << QRect(0, 0, 801, 601) << QSize(201, 101) << QPoint(300, 250);
    // -100 + 301 / 2 = 50; 50 - 101 / 2 = 0
    QTest::newRow("window partly off screen") << QRect(-100, -10, 301, 21) << QSize(101, 41) << QPoint(0, -20);
}

void TestFileListRules::messageBoxCentring()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, box);
    QFETCH(QPoint, topLeft);
    // In the off-screen row, y is -10 + 21/2 = 0, then 0 - 41/2 = -20, so the result can be
    // negative and is not pulled back onto the screen.
    QCOMPARE(centeredTopLeft(owner, box), topLeft);
}

void TestFileListRules::newFolderNames_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("created");

    QTest::newRow("free") << QStringList{} << "/p/New Folder";
    QTest::newRow("two taken") << QStringList{"/p/New Folder", "/p/New Folder(1)"} << "/p/New Folder(2)";
    // Candidates run New Folder, New Folder(1), New Folder(2) and so on, with no blank before the
    // bracket, and the lowest free one is taken, so a gap at (1) is filled first.
    QTest::newRow("gap is filled") << QStringList{"/p/New Folder", "/p/New Folder(2)"} << "/p/New Folder(1)";
}

void TestFileListRules::newFolderNames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, created);
    const auto isTaken = [&taken](const QString &path) { return taken.contains(path); };
    QCOMPARE(newFolderPath(QStringLiteral("/p"), isTaken), created);
    // The same result with a trailing slash on the parent shows the separator is not doubled.
    QCOMPARE(newFolderPath(QStringLiteral("/p/"), isTaken), created);
}

void TestFileListRules::droppedItems()
{
    // Only names ending in lower-case .pdf count as PDFs, and only names whose last component has
    // no dot count as folders. Everything else, the empty string included, is dropped, and input
    // order is kept within each list.
    const DropCandidates candidates = classifyDroppedItems({
        "/in/a.pdf",
        "/in/folder",
        "/in/B.PDF",       // capitals: ignored
        "/in/notes.txt",   // other extension: ignored
        "/in.d/plain",     // a "." in a folder name only: taken as a folder
        "/in/c.final.pdf",
        "/in/dir.with.dot", // has an extension: ignored
        "",
    });
    QCOMPARE(candidates.pdfs, (QStringList{"/in/a.pdf", "/in/c.final.pdf"}));
    QCOMPARE(candidates.folders, (QStringList{"/in/folder", "/in.d/plain"}));
}

void TestFileListRules::dropKeepsLocalFilesOnly()
{
    const QList<QUrl> urls{QUrl::fromLocalFile("/in/a b.pdf"), QUrl("https://example.org/x.pdf"),
                           QUrl::fromLocalFile("/in/folder")};
    // The web URL is dropped, and local URLs come back as plain paths, with the blank decoded and
    // in input order.
    QCOMPARE(localPathsOfDrop(urls), (QStringList{"/in/a b.pdf", "/in/folder"}));
}

QTEST_GUILESS_MAIN(TestFileListRules)
#include "tst_filelistrules.moc"
