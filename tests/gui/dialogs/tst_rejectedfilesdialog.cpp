/*
 * Checks RejectedFilesDialog, which lists files that could not be added with a reason for each.
 * fillFileList takes three path lists whose rows read "Existing pdf", "Invalid pdf" and "No
 * password given"; the tests read back the tree lv1, the label above it and the title, then show
 * the dialog to check column width and the OK button. rowsOf flattens the tree so a whole table
 * compares in one QCOMPARE.
 */
#include "RejectedFilesDialog.h"

#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Reads only the top-level items and only their first two columns, path then reason.
QList<QStringList> rowsOf(const QTreeWidget *list)
{
    QList<QStringList> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        rows.append({item->text(0), item->text(1)});
    }
    return rows;
}

} // namespace

class TestRejectedFilesDialog : public QObject {
    Q_OBJECT

private slots:
    void labelFollowsTheNumberOfFiles_data();
    void labelFollowsTheNumberOfFiles();
    void rowsKeepTheOrderOfTheReasons();
    void longPathsAreShownWhole();
    void okCloses();
};

void TestRejectedFilesDialog::labelFollowsTheNumberOfFiles_data()
{
    QTest::addColumn<QStringList>("exist");
    QTest::addColumn<QStringList>("invalid");
    QTest::addColumn<QStringList>("password");
    QTest::addColumn<QString>("label");

    const QString one = QStringLiteral("This PDF file cannot be added to the list.");
    const QString many = QStringLiteral("These PDF files cannot be added to the list.");
    QTest::newRow("one existing") << QStringList{"/a.pdf"} << QStringList{} << QStringList{} << one;
    QTest::newRow("one password") << QStringList{} << QStringList{} << QStringList{"/a.pdf"} << one;
    // One file in each of two lists gives the plural label, so the count is taken over all three
    // lists together.
    QTest::newRow("two of different kinds") << QStringList{"/a.pdf"} << QStringList{"/b.pdf"} << QStringList{}
                                            << many;
}

void TestRejectedFilesDialog::labelFollowsTheNumberOfFiles()
{
    QFETCH(QStringList, exist);
    QFETCH(QStringList, invalid);
    QFETCH(QStringList, password);
    QFETCH(QString, label);

    RejectedFilesDialog dialog;
    dialog.fillFileList(exist, invalid, password);
    QCOMPARE(dialog.lbl_fileList->text(), label);
    // The title does not change with the number of files.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Can't Add These PDFs"));
}

void TestRejectedFilesDialog::rowsKeepTheOrderOfTheReasons()
{
    RejectedFilesDialog dialog;
    // Rows are expected in list order: every existing path first, then invalid, then password
    // ones, each list keeping its own order.
    dialog.fillFileList({"/e1.pdf", "/e2.pdf"}, {"/bad.pdf"}, {"/locked.pdf"});
    const QList<QStringList> expected{{"/e1.pdf", "Existing pdf"},
                                      {"/e2.pdf", "Existing pdf"},
                                      {"/bad.pdf", "Invalid pdf"},
                                      {"/locked.pdf", "No password given"}};
    QCOMPARE(rowsOf(dialog.lv1), expected);
    QCOMPARE(dialog.lv1->headerItem()->text(0), QStringLiteral("File name"));
    QCOMPARE(dialog.lv1->headerItem()->text(1), QStringLiteral("Type"));
    // Header sections do not respond to clicks.
    QVERIFY(!dialog.lv1->header()->sectionsClickable());
}

void TestRejectedFilesDialog::longPathsAreShownWhole()
{
    // Eight repeats of a 23-character folder plus "file.pdf" give a 192-character path.
    const QString longPath = QStringLiteral("/very/long/folder/name/").repeated(8) + QStringLiteral("file.pdf");
    RejectedFilesDialog dialog;
    dialog.fillFileList({longPath}, {}, {});
    dialog.show();
    // Widths are checked only after the window is exposed, when layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.lv1->columnWidth(0) >= dialog.lv1->fontMetrics().horizontalAdvance(longPath));
    // A scroll range above 0 shows the column is wider than the view, so the path is scrolled
    // rather than cut short.
    QVERIFY(dialog.lv1->horizontalScrollBar()->maximum() > 0);
}

void TestRejectedFilesDialog::okCloses()
{
    RejectedFilesDialog dialog;
    dialog.fillFileList({"/a.pdf"}, {}, {});
    dialog.show();
    QTest::mouseClick(dialog.btn_Ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // OK accepts the dialog, not just hides it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestRejectedFilesDialog)
#include "tst_rejectedfilesdialog.moc"
