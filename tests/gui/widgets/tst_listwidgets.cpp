#include "CharKeyFilter.h"
#include "FileDropTarget.h"
#include "FileListRows.h"
#include "FolderPathInput.h"
#include "PageSelection.h"

#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeWidget>

namespace {

PdfEntry entry(const QString &name, qint64 size, int pages, const QString &selection)
{
    PdfEntry node;
    node.fileName = name;
    node.path = QStringLiteral("/in/") + name;
    node.size = size;
    node.totalPages = pages;
    node.selectedPages = selection;
    return node;
}

QList<QStringList> rowsOf(const QTreeWidget &view)
{
    QList<QStringList> rows;
    for (int i = 0; i < view.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = view.topLevelItem(i);
        rows.append({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return rows;
}

} // namespace

class TestListWidgets : public QObject {
    Q_OBJECT

private slots:
    void rowsFollowTheEntries();
    void pageListEditFiltersTypedKeys_data();
    void pageListEditFiltersTypedKeys();
    void pasteKeyIsDropped();
    void folderEditDropsDoubledSeparators();
    void dropHandsOnLocalPaths();
};

void TestListWidgets::rowsFollowTheEntries()
{
    QTreeWidget view;
    view.setColumnCount(4);
    PdfEntryList list{entry("a.pdf", 1023, 1, "All Pages"), entry("b.pdf", 1048576, 12, "2-7"),
                            entry("c.pdf", qint64(3) << 30, 900, "All Pages")};

    syncRowsWithEntries(view, list);
    const QList<QStringList> rows{{"a.pdf", "0KB", "1", "All Pages"},
                                  {"b.pdf", "1MB", "12", "2-7"},
                                  {"c.pdf", "3072MB", "900", "All Pages"}};
    QCOMPARE(rowsOf(view), rows);

    list.removeFirst();
    syncRowsWithEntries(view, list);
    QCOMPARE(rowsOf(view), rows.mid(1));

    // Equal counts leave the rows alone; updateListItems rewrites them.
    list.first().selectedPages = "3";
    syncRowsWithEntries(view, list);
    QCOMPARE(view.topLevelItem(0)->text(3), QStringLiteral("2-7"));
    updateListItems(view, list);
    QCOMPARE(view.topLevelItem(0)->text(3), QStringLiteral("3"));
}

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
