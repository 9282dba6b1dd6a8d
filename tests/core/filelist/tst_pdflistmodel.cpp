/*
 * Tests PdfListModel, the Qt item model behind the file list. A QAbstractItemModelTester is
 * attached so every change is also checked against Qt's model rules. init gives each test a fresh
 * temporary folder, model and tester. addFile writes a sparse file of the wanted size and adds its
 * path, and column reads one column back as display text. The cases cover the shown size, page and
 * selection texts, row removal and single-cell updates, and sorting that rewrites row contents
 * without moving rows. They also cover header captions, status texts built from conversion reports
 * through rowResultOf, and captions taken from the global message strings.
 */
#include "FileReport.h"
#include "MessageTable.h"
#include "PdfListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestPdfListModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rowsShowTheFiles();
    void removingAndSelectingRewriteTheirRows();
    void sortRewritesRowsInPlace_data();
    void sortRewritesRowsInPlace();
    void blankSelectionsGetTheDefaultList();
    void captionsAreHeaderData();
    void resultsFollowTheReports_data();
    void resultsFollowTheReports();
    void shownWordsFollowTheLanguage();

private:
    // A file of the given size in the temporary folder, added to the model.
    void addFile(const QString &name, qint64 size, int totalPages);
    QStringList column(int column) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdfListModel> m_model;
    // Declared last, so it is destroyed first, before the model it watches.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestPdfListModel::init()
{
    // init runs before every test function, so each one starts with an empty model in a new
    // folder.
    m_dir = std::make_unique<QTemporaryDir>();
    m_model = std::make_unique<PdfListModel>();
    // In QtTest mode, any rule the model breaks fails the test that is running.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestPdfListModel::addFile(const QString &name, qint64 size, int totalPages)
{
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size)); // sparse, so a large file costs no disk
    file.close();
    // The model gets only the path and page count; the size shown is read from the file.
    m_model->addFile(file.fileName(), totalPages);
}

QStringList TestPdfListModel::column(int column) const
{
    QStringList texts;
    for (int row = 0; row < m_model->rowCount(); ++row)
        texts.append(m_model->index(row, column).data().toString());
    return texts;
}

void TestPdfListModel::rowsShowTheFiles()
{
    addFile("a.pdf", 1023, 1);
    addFile("B.PDF", 1048576, 12);
    addFile("c.pdf", qint64(3) << 30, 900);
    m_model->setSelection(1, PageSelection::pageList("2-7"));

    QCOMPARE(m_model->columnCount(), 5);
    // B.PDF shows as B.pdf, with only the extension lowered.
    QCOMPARE(column(ColumnFileName), (QStringList{"a.pdf", "B.pdf", "c.pdf"}));
    // 1023 / 1024 = 0.999 rounds to 1.0 KB, and 3 GiB shows as 3072.0 MB, so no unit above MB is
    // used.
    QCOMPARE(column(ColumnSize), (QStringList{"1.0 KB", "1.0 MB", "3072.0 MB"}));
    QCOMPARE(column(ColumnTotalPages), (QStringList{"1", "12", "900"}));
    QCOMPARE(column(ColumnSelectedPages), (QStringList{"All Pages", "2-7", "All Pages"}));
    // The status is blank until a result is set.
    QCOMPARE(column(ColumnStatus), (QStringList{"", "", ""}));
    QCOMPARE(m_model->entry(2).totalPages, 900);
    QCOMPARE(m_model->entry(2).size, qint64(3) << 30);
    QCOMPARE(m_model->entry(0).path, m_dir->filePath("a.pdf"));
}

void TestPdfListModel::removingAndSelectingRewriteTheirRows()
{
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf"})
        addFile(name, 10, 1);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    QVERIFY(m_model->removeRow(0));
    // With two rows left, removing rows 1 and 2 runs past the end and fails, leaving both rows in
    // place.
    QVERIFY(!m_model->removeRows(1, 2));
    QCOMPARE(column(ColumnFileName), (QStringList{"b.pdf", "c.pdf"}));

    m_model->setSelection(1, PageSelection::pageList("3"));
    // setSelection emits exactly one dataChanged, covering only the Selected Pages cell of that
    // row.
    QCOMPARE(changed.size(), 1);
    const QModelIndex cell = m_model->index(1, ColumnSelectedPages);
    QCOMPARE(changed.first().at(0).toModelIndex(), cell);
    QCOMPARE(changed.first().at(1).toModelIndex(), cell);
    QCOMPARE(cell.data().toString(), QStringLiteral("3"));
    // The same selection again changes nothing.
    m_model->setSelection(1, PageSelection::pageList("3"));
    QCOMPARE(changed.size(), 1);

    m_model->clear();
    QCOMPARE(m_model->rowCount(), 0);
}

void TestPdfListModel::sortRewritesRowsInPlace_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("sorted");

    QTest::newRow("by pages, equal counts keep their order")
        << QList<int>{ColumnTotalPages} << QStringList{"B.pdf", "C.pdf", "A.pdf"} << true;
    QTest::newRow("name twice turns the direction") << QList<int>{ColumnFileName, ColumnFileName}
                                                    << QStringList{"C.pdf", "B.pdf", "A.pdf"} << true;
    QTest::newRow("selected pages do not sort") << QList<int>{ColumnSelectedPages}
                                                << QStringList{"A.pdf", "B.pdf", "C.pdf"} << false;
}

void TestPdfListModel::sortRewritesRowsInPlace()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, names);
    QFETCH(bool, sorted);
    addFile("A.pdf", 10, 5);
    addFile("B.pdf", 10, 3);
    addFile("C.pdf", 10, 3);
    m_model->setSelection(0, PageSelection::pageList("4"));
    // A persistent index follows its row if rows are moved, so its staying at 0 shows the model
    // rewrote the contents instead.
    const QPersistentModelIndex firstRow = m_model->index(0, 0);
    QSignalSpy layout(m_model.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    for (int click : clicks)
        QCOMPARE(m_model->sortByColumn(click), sorted);
    QCOMPARE(column(ColumnFileName), names);
    // The selection travels with its file...
    QCOMPARE(m_model->entry(static_cast<int>(names.indexOf("A.pdf"))).selection,
             PageSelection::pageList("4"));
    // ...while rows stay where they are, so a highlighted row keeps its place.
    QCOMPARE(layout.size(), 0);
    // Each sorting click emits one dataChanged.
    QCOMPARE(changed.size(), sorted ? clicks.size() : 0);
    QCOMPARE(firstRow.row(), 0);
}

void TestPdfListModel::blankSelectionsGetTheDefaultList()
{
    addFile("a.pdf", 10, 2);
    addFile("b.pdf", 10, 2);
    m_model->setSelection(1, PageSelection::pageList(QString()));
    // The blank selection on row 1 becomes 1-1, while All Pages on row 0 stays.
    QVERIFY(m_model->fillBlankSelections());
    QCOMPARE(column(ColumnSelectedPages), (QStringList{"All Pages", "1-1"}));
    // With nothing blank left, a second call returns false.
    QVERIFY(!m_model->fillBlankSelections());
}

void TestPdfListModel::captionsAreHeaderData()
{
    QCOMPARE(m_model->headerData(ColumnTotalPages, Qt::Horizontal).toString(), QStringLiteral("Total Pages"));
    QSignalSpy header(m_model.get(), &QAbstractItemModel::headerDataChanged);
    // setHeaderData replaces a caption and emits headerDataChanged once.
    QVERIFY(m_model->setHeaderData(ColumnSize, Qt::Horizontal, QStringLiteral("Taille")));
    QCOMPARE(m_model->headerData(ColumnSize, Qt::Horizontal).toString(), QStringLiteral("Taille"));
    QCOMPARE(header.size(), 1);
    // A column past the last one, or a vertical header, is refused.
    QVERIFY(!m_model->setHeaderData(FileListColumnCount, Qt::Horizontal, QStringLiteral("x")));
    QVERIFY(!m_model->setHeaderData(0, Qt::Vertical, QStringLiteral("x")));
}

void TestPdfListModel::resultsFollowTheReports_data()
{
    QTest::addColumn<bool>("reported");
    QTest::addColumn<FileOutcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("shown");

    QTest::newRow("converted") << true << FileOutcome::Converted << "" << false << "Converted";
    QTest::newRow("failed with the library's reason")
        << true << FileOutcome::CannotOpen << "damaged xref" << false << "Failed: damaged xref";
    // Without a reason from the library, a fixed phrase fills the %1 in the failed text.
    QTest::newRow("failed without a reason") << true << FileOutcome::EmptyOutput << "" << false
                                             << "Failed: empty output";
    // In a cancelled run, a file stopped mid-way and one never started both show Cancelled.
    QTest::newRow("stopped while converting") << true << FileOutcome::Cancelled << "" << true << "Cancelled";
    QTest::newRow("not started before the stop") << true << FileOutcome::NotStarted << "" << true << "Cancelled";
    // No report and no cancel means the file was passed over, so it shows Skipped.
    QTest::newRow("taken name skipped") << false << FileOutcome::NotStarted << "" << false << "Skipped";
    // A missing report in a cancelled run shows Cancelled rather than Skipped.
    QTest::newRow("unreported in a cancelled run") << false << FileOutcome::NotStarted << "" << true
                                                   << "Cancelled";
}

void TestPdfListModel::resultsFollowTheReports()
{
    QFETCH(bool, reported);
    QFETCH(FileOutcome, outcome);
    QFETCH(QString, reason);
    QFETCH(bool, cancelled);
    QFETCH(QString, shown);
    // The status captions are global strings, set here so the expected texts do not depend on a
    // translation.
    StatusConvertedMsg = "Converted";
    StatusFailedMsg = "Failed: %1";
    StatusSkippedMsg = "Skipped";
    StatusCancelledMsg = "Cancelled";
    addFile("a.pdf", 10, 1);
    FileReport report;
    report.outcome = outcome;
    report.reason = reason;
    report.output = "/out/a.txt";
    // A null report stands for a file the run never reported on.
    const RowResult result = rowResultOf(reported ? &report : nullptr, cancelled);
    m_model->setResult(0, result);
    QCOMPARE(column(ColumnStatus), QStringList{shown});
    // Only a converted file keeps its output path.
    QCOMPARE(result.output, QString(outcome == FileOutcome::Converted ? "/out/a.txt" : ""));

    // clearResults blanks the status cell again.
    m_model->clearResults();
    QCOMPARE(column(ColumnStatus), QStringList{""});
}

// The rows keep "All Pages" as their marker; only the shown words change.
void TestPdfListModel::shownWordsFollowTheLanguage()
{
    addFile("a.pdf", 10, 1);
    // The model reads AllPagesMsg each time the cell text is asked for, so the shown words change
    // while the row keeps its marker.
    AllPagesMsg = QString::fromUtf8("全部页面");
    QCOMPARE(column(ColumnSelectedPages), QStringList{QString::fromUtf8("全部页面")});
    QVERIFY(m_model->entry(0).selection.isAllPages());
    AllPagesMsg.clear();
    // With AllPagesMsg cleared, the model shows its built-in All Pages again.
    QCOMPARE(column(ColumnSelectedPages), QStringList{"All Pages"});
}

QTEST_GUILESS_MAIN(TestPdfListModel)
#include "tst_pdflistmodel.moc"
