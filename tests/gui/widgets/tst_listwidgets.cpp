/*
 * Checks the key filter and drop target that attach to plain Qt widgets. A CharKeyFilter is
 * installed on a QLineEdit with either acceptPageListKey or acceptFolderKey. QTest sends keys one
 * at a time, so the filter judges each character as an event, and the edit's text shows what got
 * through. FileDropTarget is attached to a tree view and fed synthetic drag-enter and drop events,
 * with a callback that collects the paths.
 */
#include "CharKeyFilter.h"
#include "FileDropTarget.h"
#include "FolderPathInput.h"
#include "PageListInput.h"

#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeWidget>

class TestListWidgets : public QObject {
    Q_OBJECT

private slots:
    void pageListEditFiltersTypedKeys_data();
    void pageListEditFiltersTypedKeys();
    void pageListEditLetsEditingKeysThrough_data();
    void pageListEditLetsEditingKeysThrough();
    void tabLeavesTheEdit();
    void folderEditDropsDoubledSeparators();
    void dropHandsOnLocalPaths();
};

void TestListWidgets::pageListEditFiltersTypedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Each character is judged against the text already in the edit. In ",-2,,-3" the leading
    // separators, the second comma and the dash after it are dropped, which leaves "2,3".
    QTest::newRow("separators need a number before them") << ",-2,,-3" << "2,3";
    QTest::newRow("letters dropped") << "1-5a" << "1-5";
    QTest::newRow("blanks kept") << "3, 5, 7" << "3, 5, 7";
    QTest::newRow("no separator after a separator and blank") << "3, ,5" << "3, 5";
}

void TestListWidgets::pageListEditFiltersTypedKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit edit;
    new CharKeyFilter(&edit, acceptPageListKey);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);

    // Backspace passes the filter and removes exactly the last shown character.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), shown.chopped(1));
}

// Editing, navigation and shortcuts reach the edit; the filter only looks
// at printable characters.
void TestListWidgets::pageListEditLetsEditingKeysThrough_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("shown");

    // Every row starts from "2-5". Deleting the leading 2 leaves "-5", which typing could not
    // produce, and pasting at the end gives "2-52-5". Results of editing keys and paste are not
    // re-filtered.
    QTest::newRow("Ctrl+A, Delete") << QKeySequence(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_Delete)) << "";
    QTest::newRow("Home, Delete") << QKeySequence(QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::Key_Delete)) << "-5";
    QTest::newRow("Ctrl+A, Ctrl+X, Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X,
                                                           Qt::CTRL | Qt::Key_V) << "2-5";
    // Backspace removes the 5 and undo restores it, so the edit's undo stack is still in use.
    QTest::newRow("Backspace, Ctrl+Z") << QKeySequence(QKeyCombination(Qt::Key_Backspace), Qt::CTRL | Qt::Key_Z) << "2-5";
    QTest::newRow("Ctrl+A, Ctrl+C, End, Ctrl+V")
        << QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, QKeyCombination(Qt::Key_End), Qt::CTRL | Qt::Key_V) << "2-52-5";
}

void TestListWidgets::pageListEditLetsEditingKeysThrough()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, shown);
    QLineEdit edit(QStringLiteral("2-5"));
    new CharKeyFilter(&edit, acceptPageListKey);
    QTest::keySequence(&edit, keys);
    QCOMPARE(edit.text(), shown);
}

void TestListWidgets::tabLeavesTheEdit()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    new CharKeyFilter(edit, acceptPageListKey);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Tab must move focus to the next edit rather than be typed, so the first edit's text stays
    // empty.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
    QCOMPARE(edit->text(), QString());
}

void TestListWidgets::folderEditDropsDoubledSeparators()
{
    QLineEdit edit;
    new CharKeyFilter(&edit, acceptFolderKey);
    // "\\x" is a backslash followed by x. Both the doubled slash and the backslash typed right
    // after a slash are dropped, so a backslash counts as a separator here too.
    QTest::keyClicks(&edit, "/home//user/\\x");
    QCOMPARE(edit.text(), QStringLiteral("/home/user/x"));
}

void TestListWidgets::dropHandsOnLocalPaths()
{
    QTreeWidget view;
    QStringList received;
    new FileDropTarget(&view, [&received](const QStringList &paths) { received = paths; });

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/in/a.pdf"), QUrl::fromLocalFile("/in/folder")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Item views take drag input on their viewport, so both events go there. The enter must be
    // accepted for a drop to be allowed.
    QApplication::sendEvent(view.viewport(), &enter);
    QVERIFY(enter.isAccepted());

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    // A file URL and a folder URL both arrive as local paths, in their original order, with no
    // filtering by extension.
    QCOMPARE(received, (QStringList{"/in/a.pdf", "/in/folder"}));
}

QTEST_MAIN(TestListWidgets)
#include "tst_listwidgets.moc"
