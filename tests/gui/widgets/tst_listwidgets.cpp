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
    void pasteKeyIsDropped();
    void folderEditDropsDoubledSeparators();
    void dropHandsOnLocalPaths();
};

void TestListWidgets::pageListEditFiltersTypedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("separators need a number before them") << ",-2,,-3" << "2,3";
    QTest::newRow("blanks and letters dropped") << "1 - 5a" << "1-5";
}

void TestListWidgets::pageListEditFiltersTypedKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit edit;
    new CharKeyFilter(&edit, acceptPageListKey);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);

    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), shown.chopped(1));
}

void TestListWidgets::pasteKeyIsDropped()
{
    QLineEdit edit;
    new CharKeyFilter(&edit, acceptPageListKey);
    QApplication::clipboard()->setText("7,8");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QString());
}

void TestListWidgets::folderEditDropsDoubledSeparators()
{
    QLineEdit edit;
    new CharKeyFilter(&edit, acceptFolderKey);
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
    QApplication::sendEvent(view.viewport(), &enter);
    QVERIFY(enter.isAccepted());

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    QCOMPARE(received, (QStringList{"/in/a.pdf", "/in/folder"}));
}

QTEST_MAIN(TestListWidgets)
#include "tst_listwidgets.moc"
