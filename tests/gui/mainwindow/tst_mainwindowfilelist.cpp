/*
 * Drives the main window's file list, page-selection panel, destination panel and conversion
 * through real widget clicks, keys, drops and focus events, then checks what the list model and
 * widgets show. For each test, init builds a fresh window from ProgramFolderFixture, a
 * ModalDialogDriver that answers modal dialogs from a queue, and a temporary folder where writePdf
 * draws PDFs whose pages read "Page 1", "Page 2" and so on. The helpers in the anonymous namespace
 * find widgets by object name, read the view's model cells as text and simulate user input. A
 * dialog's answer must be queued before the action that opens it, because the driver answers in
 * queue order. cleanup fails the test if the driver reports unexpected dialog texts or still holds
 * unused answers.
 */
#include "ModalDialogDriver.h"
#include "PdfFixture.h"
#include "ProgramFolderFixture.h"
#include "ConvertButton.h"
#include "ConvertPanel.h"
#include "FileListColumn.h"
#include "OutputOptionsPanel.h"
#include "PdfListModel.h"
#include "WindowChild.h"
#include "FileListView.h"
#include "RejectedFilesDialog.h"
#include "MessageTable.h"
#include "MainWindow.h"
#include "PdfProbe.h"
#include "ProgressDialog.h"
#include "FolderPickerDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {

// The lookup result is dereferenced directly, so every test relies on the window having a
// FileListView named "sklv_FileList".
FileListView &listOf(const MainWindow &form)
{
    return *child<FileListView>(form, "sklv_FileList");
}

// Reads the display role of one cell as text; as the expected rows below show, column 0 is the
// file name, 1 the size, 2 the page count and 3 the page selection.
QString cell(const QAbstractItemView &view, int row, int column)
{
    return view.model()->index(row, column).data().toString();
}

int rowCount(const QAbstractItemView &view)
{
    return view.model()->rowCount();
}

// Takes only the first four columns of each row, in model order, so tests can compare whole rows
// such as {"b.pdf", size, "1", "All Pages"} at once.
QList<QStringList> rowsOf(const QAbstractItemView &view)
{
    QList<QStringList> rows;
    for (int i = 0; i < rowCount(view); ++i)
        rows.append({cell(view, i, 0), cell(view, i, 1), cell(view, i, 2), cell(view, i, 3)});
    return rows;
}

QStringList namesOf(const QAbstractItemView &view)
{
    QStringList names;
    for (int i = 0; i < rowCount(view); ++i)
        names.append(cell(view, i, 0));
    return names;
}

// Moves the current index through the view's API with no mouse event, unlike clickRow, which goes
// through the click handler.
void setCurrentRow(QAbstractItemView &view, int row)
{
    view.setCurrentIndex(view.model()->index(row, 0));
}

// Gathers actions by object name so the enabling tests can check several of them in one loop and
// report the failing name.
QList<QAction *> actionsNamed(const MainWindow &form, std::initializer_list<const char *> names)
{
    QList<QAction *> items;
    for (const char *name : names)
        items.append(child<QAction>(form, name));
    return items;
}

// The controller's view of the window.
PdfListModel &filesOf(MainWindow &form)
{
    // Takes the first PdfListModel found among the window's children and dereferences it, so the
    // window must own one.
    return *form.findChild<PdfListModel *>();
}

ConvertPanel &convertPanelOf(MainWindow &form)
{
    return *form.findChild<ConvertPanel *>();
}

// Formats the on-disk size with the same PdfProbe function the list uses, so the expected size
// column matches whatever text format that function produces.
QString sizeText(const QString &path)
{
    return PdfProbe::fileSizeText(QFileInfo(path).size());
}

// Clicks a row as the user does, so the click handler loads its selection.
void clickRow(MainWindow &form, int row)
{
    // Clicks the centre of the row's first cell in viewport coordinates; the rectangle is only
    // meaningful once the view is laid out, which is why tests using this show the window first.
    FileListView &view = listOf(form);
    const QRect rect = view.visualRect(view.model()->index(row, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Sends a synthetic FocusOut straight to the widget without moving real focus, so leave-the-edit
// handling runs even when the window is not shown.
void leave(QWidget *edit)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusOut);
}

// Builds a local-file URL list, the form a file manager drop carries, from plain paths.
void drop(MainWindow &form, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listOf(form).viewport(), &enter);
    // The drop is sent at the same viewport point as the entry event, after the entry has been
    // delivered.
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listOf(form).viewport(), &event);
}

// The rows of the rejected-files dialog, read when it opens.
void readRejected(ModalDialogDriver &driver, QList<QStringList> &rows, QString &label)
{
    // Queues a handler that copies each top-level item's path and reason columns plus the heading
    // label, then presses OK. For any other dialog type it does nothing. rows and label are
    // captured by reference, so the caller's variables must outlive the action that opens the
    // dialog.
    driver.enqueue([&rows, &label](QWidget *dialog) {
        if (auto *report = qobject_cast<RejectedFilesDialog *>(dialog)) {
            for (int i = 0; i < report->lv1->topLevelItemCount(); ++i)
                rows.append({report->lv1->topLevelItem(i)->text(0), report->lv1->topLevelItem(i)->text(1)});
            label = report->lbl_fileList->text();
            report->btn_Ok->click();
        }
    });
}

// A null QString rejects the prompt, while any non-null text is typed into the dialog's first line
// edit and accepted. The optional first callback runs while the prompt is still open, which lets a
// test act on other widgets, such as the progress dialog's Cancel, mid-load.
void answerPassword(ModalDialogDriver &driver, const QString &password, std::function<void()> first = {})
{
    driver.enqueue([password, first](QWidget *dialog) {
        if (first)
            first();
        if (auto *edit = dialog->findChild<QLineEdit *>())
            edit->setText(password);
        if (auto *prompt = qobject_cast<QDialog *>(dialog))
            password.isNull() ? prompt->reject() : prompt->accept();
    });
}

} // namespace

// Each private slot is one Qt Test case; init and cleanup run around every case, so no case sees
// another's window, dialogs or files.
class TestMainWindowFileList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addShowsSizeAndPageCount();
    void rejectedFilesAreReportedTogether();
    void dropTakesPdfsAndFolders();
    void cancelDuringFolderLoadKeepsWhatWasAdded();
    void pageSelectionFollowsTheSelectedRow();
    void panelFollowsTheCurrentRow_data();
    void panelFollowsTheCurrentRow();
    void severalRowsShareOneChoice();
    void leavingThePageEditChecksTheList();
    void recentFoldersKeepEightNewest();
    void removeMovesTheSelection();
    void enablingRulesOfTheListCommands();
    void sortingRewritesRowsWithTheirSelections();
    void saveInSameFolderDisablesTheDestination();
    void nameColumnTakesTheSpareWidth();
    void conversionTakesTheListAndPanels();
    void foldersNoProgramOpensAreTold();
    void keptFolderStructureMirrorsTheSources();
    void recognitionChoiceReachesTheJobs_data();
    void recognitionChoiceReachesTheJobs();

private:
    QString writePdf(const QString &name, int pages, const std::string &password = {});

    // Parented to the test object but taken over by a unique_ptr in cleanup, so it is deleted at
    // the end of each case rather than piling up under the parent.
    ModalDialogDriver *m_driver = nullptr;
    std::unique_ptr<ProgramFolderFixture> m_fixture;
    std::unique_ptr<MainWindow> m_form;
    // Holds the PDFs for one case; replacing it in the next init destroys the previous directory
    // object.
    std::unique_ptr<QTemporaryDir> m_pdfs;
};

void TestMainWindowFileList::init()
{
    m_driver = new ModalDialogDriver(this);
    m_fixture = std::make_unique<ProgramFolderFixture>();
    // The fixture produces the window, so the window must be released before the fixture, as
    // cleanup does.
    m_form = m_fixture->start();
    m_pdfs = std::make_unique<QTemporaryDir>();
}

void TestMainWindowFileList::cleanup()
{
    // Deleted first, so a failed check leaves no driver to answer the next test's dialogs.
    const std::unique_ptr<ModalDialogDriver> driver(std::exchange(m_driver, nullptr));
    // The driver lives on in the local until this function returns, so the checks below also see
    // anything recorded while the window and fixture are torn down.
    m_form.reset();
    m_fixture.reset();
    // If this check fails the function returns early, but the local unique_ptr still deletes the
    // driver.
    QVERIFY2(driver->unexpectedTexts().isEmpty(), qPrintable(driver->unexpectedTexts().join(" | ")));
    QCOMPARE(driver->pendingCount(), 0);
}

QString TestMainWindowFileList::writePdf(const QString &name, int pages, const std::string &password)
{
    // name may hold subfolders such as "folder/sub/b.pdf"; mkpath creates them first. A non-empty
    // password encrypts the file with AES-256 as its user password. Failure returns an empty
    // QString, which most callers do not check.
    const QString path = m_pdfs->filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    fixture::PdfSpec drawing;
    for (int page = 1; page <= pages; ++page)
        drawing.pages.push_back({"Page " + std::to_string(page)});
    if (!password.empty()) {
        drawing.encryption = fixture::Encryption::Aes256;
        drawing.userPassword = password;
    }
    return fixture::writePdf(path.toStdString(), drawing) ? path : QString();
}

void TestMainWindowFileList::addShowsSizeAndPageCount()
{
    // The mixed-case ".PDF" extension is expected back as ".pdf" in the name column while the rest
    // of the name keeps its case.
    const QString three = writePdf("Report.final.PDF", 3);
    const QString one = writePdf("b.pdf", 1);
    m_form->setFileChooser([&] { return QStringList{three, one}; });
    child<QToolButton>(*m_form, "btn_Add")->click();

    const QList<QStringList> expected{{"Report.final.pdf", sizeText(three), "3", "All Pages"},
                                      {"b.pdf", sizeText(one), "1", "All Pages"}};
    // Rows keep the chooser's order, and new rows start with "All Pages".
    QCOMPARE(rowsOf(listOf(*m_form)), expected);
    QVERIFY(child<QToolButton>(*m_form, "btn_Remove")->isEnabled());
    QVERIFY(child<QAction>(*m_form, "mmi_RemoveAll")->isEnabled());
    // The progress dialog must be hidden again once the add finishes.
    QVERIFY(!m_form->findChild<ProgressDialog *>()->isVisible());
}

void TestMainWindowFileList::rejectedFilesAreReportedTogether()
{
    const QString listed = writePdf("listed.pdf", 1);
    const QString locked = writePdf("locked.pdf", 2, "secret");
    const QString broken = m_pdfs->filePath("broken.pdf");
    QVERIFY(fixture::writeBytes(broken.toStdString(), "not a pdf"));
    m_form->setFileChooser([&] { return QStringList{listed}; });
    child<QToolButton>(*m_form, "btn_Add")->click();

    // A cancelled prompt alone opens no report.
    m_form->setFileChooser([&] { return QStringList{locked}; });
    // With only the cancelled prompt queued, an empty queue afterwards shows the prompt was
    // consumed and no report dialog appeared.
    answerPassword(*m_driver, QString());
    // "add1" and "Add2" are two separate add actions; both go through the same file chooser.
    child<QAction>(*m_form, "add1")->trigger();
    QCOMPARE(rowCount(listOf(*m_form)), 1);
    QCOMPARE(m_driver->pendingCount(), 0);

    m_form->setFileChooser([&] { return QStringList{locked, broken, listed}; });
    QList<QStringList> rows;
    QString label;
    answerPassword(*m_driver, QString());
    readRejected(*m_driver, rows, label);
    child<QAction>(*m_form, "Add2")->trigger();

    // The chooser gave locked, broken, listed, but the report is expected in the order listed,
    // broken, locked, each with its own reason: already in the list, not a valid PDF, or prompt
    // cancelled.
    const QList<QStringList> expected{
        {listed, "Existing pdf"}, {broken, "Invalid pdf"}, {locked, "No password given"}};
    QCOMPARE(rows, expected);
    // The plural heading is used for several rejected files; compare the singular one in the drop
    // test.
    QCOMPARE(label, QStringLiteral("These PDF files cannot be added to the list."));
    QCOMPARE(namesOf(listOf(*m_form)), QStringList{"listed.pdf"});
}

void TestMainWindowFileList::dropTakesPdfsAndFolders()
{
    const QString locked = writePdf("locked.pdf", 2, "secret");
    writePdf("folder/a.pdf", 1);
    writePdf("folder/sub/b.pdf", 4);
    const QString capitals = writePdf("CAPS.PDF", 1);
    // The first drop's prompt gets the right password, so the encrypted file is listed.
    answerPassword(*m_driver, "secret");
    drop(*m_form, {locked});
    QCOMPARE(namesOf(listOf(*m_form)), QStringList{"locked.pdf"});

    // The listed PDF is probed again (its password asked) before it is reported.
    QList<QStringList> rows;
    QString label;
    answerPassword(*m_driver, "secret");
    readRejected(*m_driver, rows, label);
    drop(*m_form, {locked, capitals, m_pdfs->filePath("folder")});

    // The count is cumulative across both drops: first password, second password, then the report.
    QCOMPARE(m_driver->answeredTexts().size(), 3);
    QCOMPARE(rows, (QList<QStringList>{{locked, "Existing pdf"}}));
    QCOMPARE(label, QStringLiteral("This PDF file cannot be added to the list."));
    // The folder is searched into its subfolder, so b.pdf from folder/sub is added. CAPS.PDF ends
    // up neither listed nor reported.
    QCOMPARE(namesOf(listOf(*m_form)), (QStringList{"locked.pdf", "a.pdf", "b.pdf"}));
    // Row 2 is b.pdf, whose page count of 4 shows the nested file was probed.
    QCOMPARE(cell(listOf(*m_form), 2, 2), QStringLiteral("4"));
}

void TestMainWindowFileList::cancelDuringFolderLoadKeepsWhatWasAdded()
{
    writePdf("load/a.pdf", 1);
    writePdf("load/b.pdf", 1, "secret");
    writePdf("load/c.pdf", 1);
    writePdf("load/sub/d.pdf", 1);
    const QString folder = m_pdfs->filePath("load");
    // The picker is queued first because it opens before any password prompt. It must show the
    // traverse box and hide the new-folder button; traversal is turned off here.
    m_driver->enqueue([folder](QWidget *dialog) {
        auto *picker = qobject_cast<FolderPickerDialog *>(dialog);
        QVERIFY(picker != nullptr);
        QVERIFY(!picker->cb_traverse->isHidden());
        QVERIFY(picker->btn_newFolder->isHidden());
        picker->selectPath(folder);
        picker->cb_traverse->setChecked(false);
        picker->btn_ok->click();
    });
    ProgressDialog *progress = m_form->findChild<ProgressDialog *>();
    // Cancel is pressed while the second file asks for its password.
    answerPassword(*m_driver, "secret", [progress] {
        QVERIFY(progress->isVisible());
        progress->btn_cancel->click();
    });
    child<QAction>(*m_form, "addFolder1")->trigger();

    // a.pdf and b.pdf stay listed, while c.pdf, which would have come after the cancel, is not
    // added.
    QCOMPARE(namesOf(listOf(*m_form)), (QStringList{"a.pdf", "b.pdf"}));
    QVERIFY(!progress->isVisible());
    // The chosen folder is remembered even though the load was cancelled.
    QCOMPARE(m_form->lastSelectedFolder(), folder);
}

void TestMainWindowFileList::pageSelectionFollowsTheSelectedRow()
{
    const QString a = writePdf("a.pdf", 9);
    const QString b = writePdf("b.pdf", 9);
    m_form->setFileChooser([&] { return QStringList{a, b}; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));

    clickRow(*m_form, 0);
    QVERIFY(child<QRadioButton>(*m_form, "cb_partPages")->isEnabled());
    QTest::mouseClick(child<QRadioButton>(*m_form, "cb_partPages"), Qt::LeftButton);
    QVERIFY(child<QLineEdit>(*m_form, "edt_partPages")->isEnabled());
    // Switching a 9-page row from All Pages to a page list fills in "1-1".
    QCOMPARE(cell(listOf(*m_form), 0, 3), QStringLiteral("1-1"));

    child<QLineEdit>(*m_form, "edt_partPages")->clear();
    // Typed one key at a time: the leading comma, the dash right after a comma and the letter are
    // refused, so ",3,-5a" ends as "3,5". Each accepted key updates the row at once.
    QTest::keyClicks(child<QLineEdit>(*m_form, "edt_partPages"), ",3,-5a");
    QCOMPARE(child<QLineEdit>(*m_form, "edt_partPages")->text(), QStringLiteral("3,5"));
    QCOMPARE(cell(listOf(*m_form), 0, 3), QStringLiteral("3,5"));

    // An "All Pages" row checks "All Pages" and leaves the edit's text.
    clickRow(*m_form, 1);
    QVERIFY(child<QRadioButton>(*m_form, "cb_allPages")->isChecked());
    QVERIFY(!child<QLineEdit>(*m_form, "edt_partPages")->isEnabled());
    // The disabled edit keeps the previous row's text rather than being cleared.
    QCOMPARE(child<QLineEdit>(*m_form, "edt_partPages")->text(), QStringLiteral("3,5"));
    // Switching it to "Page" gives it the edit's text.
    QTest::mouseClick(child<QRadioButton>(*m_form, "cb_partPages"), Qt::LeftButton);
    QCOMPARE(cell(listOf(*m_form), 1, 3), QStringLiteral("3,5"));

    clickRow(*m_form, 0);
    QVERIFY(child<QRadioButton>(*m_form, "cb_partPages")->isChecked());
    // Returning to row 0 reloads that row's own list, which happens to match.
    QCOMPARE(child<QLineEdit>(*m_form, "edt_partPages")->text(), QStringLiteral("3,5"));
}

// Registers the std::function type so it can travel in a Qt Test data column.
Q_DECLARE_METATYPE(std::function<void(MainWindow &)>)

void TestMainWindowFileList::panelFollowsTheCurrentRow_data()
{
    using Move = std::function<void(MainWindow &)>;
    // Each data row reaches the second row in a different way: mouse click, Down key, or
    // programmatic selectRow.
    QTest::addColumn<Move>("moveToSecondRow");

    QTest::newRow("mouse") << Move([](MainWindow &form) { clickRow(form, 1); });
    QTest::newRow("keyboard") << Move([](MainWindow &form) {
        listOf(form).setFocus();
        // Down moves from row 0, which the test makes current before calling this.
        QTest::keyClick(&listOf(form), Qt::Key_Down);
    });
    QTest::newRow("program") << Move([](MainWindow &form) { listOf(form).selectRow(1); });
}

// However a row becomes current, the panel shows its choice and typing
// edits that row; with no row the panel is off.
void TestMainWindowFileList::panelFollowsTheCurrentRow()
{
    QFETCH(std::function<void(MainWindow &)>, moveToSecondRow);
    const QStringList paths{writePdf("a.pdf", 9), writePdf("b.pdf", 9)};
    m_form->setFileChooser([&] { return paths; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    // Row 1 gets its selection through the model directly, so the panel must pick it up from the
    // model rather than from earlier typing.
    filesOf(*m_form).setSelection(1, PageSelection::pageList("2-4"));
    m_form->show();
    // The window must be active for the keyboard variant's key press to reach the view.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto *allPages = child<QRadioButton>(*m_form, "cb_allPages");
    auto *edit = child<QLineEdit>(*m_form, "edt_partPages");
    // With no current row, the whole panel starts disabled.
    QVERIFY(!allPages->isEnabled());

    listOf(*m_form).selectRow(0);
    QVERIFY(allPages->isEnabled() && allPages->isChecked());
    QVERIFY(!edit->isEnabled());

    moveToSecondRow(*m_form);
    QCOMPARE(listOf(*m_form).selectedRow(), 1);
    QVERIFY(child<QRadioButton>(*m_form, "cb_partPages")->isChecked());
    QCOMPARE(edit->text(), QStringLiteral("2-4"));
    // The keys are appended to the loaded "2-4", giving "2-4,7" on row 1 only.
    QTest::keyClicks(edit, ",7");
    QCOMPARE(cell(listOf(*m_form), 1, 3), QStringLiteral("2-4,7"));
    QCOMPARE(cell(listOf(*m_form), 0, 3), QStringLiteral("All Pages"));

    // Emptying the list leaves no current row, so all three panel controls must turn off.
    child<QAction>(*m_form, "mmi_RemoveAll")->trigger();
    QVERIFY(!allPages->isEnabled());
    QVERIFY(!child<QRadioButton>(*m_form, "cb_partPages")->isEnabled());
    QVERIFY(!edit->isEnabled());
}

void TestMainWindowFileList::severalRowsShareOneChoice()
{
    QStringList paths;
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf"})
        paths.append(writePdf(name, 5));
    m_form->setFileChooser([&] { return paths; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    FileListView &view = listOf(*m_form);
    view.selectRow(0);
    // Adds row 2 to the selection without clearing row 0, as a Ctrl-click would.
    view.selectionModel()->select(view.model()->index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(view.selectedRowNumbers(), (QList<int>{0, 2}));

    child<QRadioButton>(*m_form, "cb_partPages")->click();
    // One edit applies to every selected row; unselected b.pdf keeps "All Pages".
    child<QLineEdit>(*m_form, "edt_partPages")->setText("2-3");
    QCOMPARE(rowsOf(view).value(0).value(3), QStringLiteral("2-3"));
    QCOMPARE(rowsOf(view).value(1).value(3), QStringLiteral("All Pages"));
    QCOMPARE(rowsOf(view).value(2).value(3), QStringLiteral("2-3"));

    child<QToolButton>(*m_form, "btn_Remove")->click();
    // Remove deletes every selected row, and the selection moves to the one remaining row.
    QCOMPARE(namesOf(view), QStringList{"b.pdf"});
    QCOMPARE(view.selectedRow(), 0);
}

void TestMainWindowFileList::leavingThePageEditChecksTheList()
{
    const QString a = writePdf("a.pdf", 2);
    m_form->setFileChooser([&] { return QStringList{a}; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    setCurrentRow(listOf(*m_form), 0);
    // The radio is enabled explicitly because the current row was set without a click.
    child<QRadioButton>(*m_form, "cb_partPages")->setEnabled(true);
    child<QRadioButton>(*m_form, "cb_partPages")->click();

    child<QLineEdit>(*m_form, "edt_partPages")->setText("2-");
    leave(child<QLineEdit>(*m_form, "edt_partPages"));
    // For this 2-page file, "2-" is completed to "2" when focus leaves the edit.
    QCOMPARE(cell(listOf(*m_form), 0, 3), QStringLiteral("2"));

    child<QLineEdit>(*m_form, "edt_partPages")->clear();
    // A blank selection waits for the check at conversion start...
    QCOMPARE(cell(listOf(*m_form), 0, 3), QString());
    // Stands in for the check done when conversion starts: a blank row gets "1-1", and every row
    // is then valid.
    filesOf(*m_form).fillBlankSelections();
    QCOMPARE(cell(listOf(*m_form), 0, 3), QStringLiteral("1-1"));
    QVERIFY(allSelectionsValid(filesOf(*m_form).entries()));

    // ...or is refused when the edit is left.
    child<QLineEdit>(*m_form, "edt_partPages")->clear();
    m_driver->answerMessageBox(QMessageBox::Ok);
    leave(child<QLineEdit>(*m_form, "edt_partPages"));
    // The refusal says why, with the file's page count, and the last
    // acceptable list comes back.
    QCOMPARE(m_driver->answeredTexts(), QStringList{InvalidRangeMsg + "\n" + PageCountMsg.arg(2)});
    QCOMPARE(PageCountMsg.arg(2), QStringLiteral("This file has 2 pages."));
    QCOMPARE(child<QLineEdit>(*m_form, "edt_partPages")->text(), QStringLiteral("2"));
    QCOMPARE(cell(listOf(*m_form), 0, 3), QStringLiteral("2"));

    child<QLineEdit>(*m_form, "edt_partPages")->setText("1--3");
    // A doubled dash such as "1--3" counts as invalid for the whole list.
    QVERIFY(!allSelectionsValid(filesOf(*m_form).entries()));
}

void TestMainWindowFileList::recentFoldersKeepEightNewest()
{
    QStringList history;
    // Nine folders go in; the list keeps the eight newest, newest first, so "/out/1" is dropped.
    for (int i = 1; i <= 9; ++i)
        convertPanelOf(*m_form).addRecentFolder(QStringLiteral("/out/%1").arg(i));
    for (int index = 0; index < child<QComboBox>(*m_form, "Edit_Dir")->count(); ++index)
        history.append(child<QComboBox>(*m_form, "Edit_Dir")->itemText(index));
    QCOMPARE(history,
             (QStringList{"/out/9", "/out/8", "/out/7", "/out/6", "/out/5", "/out/4", "/out/3", "/out/2"}));

    // "/OUT/5" matches the stored "/out/5" regardless of case: the stored spelling moves to the
    // top and the count stays 8.
    convertPanelOf(*m_form).addRecentFolder("/OUT/5");
    QCOMPARE(child<QComboBox>(*m_form, "Edit_Dir")->itemText(0), QStringLiteral("/out/5"));
    QCOMPARE(child<QComboBox>(*m_form, "Edit_Dir")->count(), 8);

    // While "save in original folder" is checked, adding a folder leaves the history's top
    // unchanged.
    child<QCheckBox>(*m_form, "cb_originalFolder")->setChecked(true);
    convertPanelOf(*m_form).addRecentFolder("/elsewhere");
    QCOMPARE(child<QComboBox>(*m_form, "Edit_Dir")->itemText(0), QStringLiteral("/out/5"));
}

void TestMainWindowFileList::removeMovesTheSelection()
{
    QStringList paths;
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf"})
        paths.append(writePdf(name, 1));
    m_form->setFileChooser([&] { return paths; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    FileListView &view = listOf(*m_form);
    // Delete is the window's shortcut, so the window must be active.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    // Removing row 1 of four keeps the highlight at index 1, which is now c.pdf.
    setCurrentRow(view, 1);
    child<QToolButton>(*m_form, "btn_Remove")->click();
    QCOMPARE(namesOf(view), (QStringList{"a.pdf", "c.pdf", "d.pdf"}));
    QCOMPARE(view.selectedRow(), 1);

    // Deleting the last row moves the highlight up to the new last row, index 1.
    setCurrentRow(view, 2);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(namesOf(view), (QStringList{"a.pdf", "c.pdf"}));
    QCOMPARE(view.selectedRow(), 1);

    // The menu action and the popup-menu action each remove one row, leaving the list empty.
    child<QAction>(*m_form, "mmi_Remove")->trigger();
    child<QAction>(*m_form, "pmi_RemoveItem")->trigger();
    QVERIFY(namesOf(view).isEmpty());
    QVERIFY(view.selectionModel()->selectedRows().isEmpty());
    QVERIFY(!child<QToolButton>(*m_form, "btn_Remove")->isEnabled());
    QVERIFY(!child<QAction>(*m_form, "mi_removeall")->isEnabled());
}

void TestMainWindowFileList::enablingRulesOfTheListCommands()
{
    const QString a = writePdf("a.pdf", 1);
    m_form->setFileChooser([&] { return QStringList{a}; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    listOf(*m_form).clearSelection();

    // The context menu is opened through its signal and closed straight away; only the enabled
    // states it set are checked.
    emit listOf(*m_form).customContextMenuRequested(QPoint(5, 5));
    child<QMenu>(*m_form, "skpm_listmenu")->close();
    for (QAction *item : actionsNamed(*m_form, {"pmi_RemoveItem", "pmi_OpenPdfFile", "pmi_OpenPdfFolder"}))
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(child<QAction>(*m_form, "pmi_RemoveAllItem")->isEnabled());
    // The Remove button stays enabled with no selection, but clicking it removes nothing.
    QVERIFY(child<QToolButton>(*m_form, "btn_Remove")->isEnabled());
    // Remove without a selection removes nothing.
    child<QToolButton>(*m_form, "btn_Remove")->click();
    QCOMPARE(rowCount(listOf(*m_form)), 1);

    setCurrentRow(listOf(*m_form), 0);
    // The remove menu refreshes its actions on aboutToShow, so the signal is emitted before their
    // states are read.
    emit child<QMenu>(*m_form, "skpm_remove")->aboutToShow();
    for (QAction *item :
         actionsNamed(*m_form, {"pmi_RemoveItem", "pmi_OpenPdfFile", "pmi_OpenPdfFolder", "mi_remove"}))
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));

    child<QAction>(*m_form, "mi_removeall")->trigger();
    QCOMPARE(rowCount(listOf(*m_form)), 0);
    for (QAction *item :
         actionsNamed(*m_form, {"mi_remove", "mi_removeall", "pmi_RemoveAllItem", "mmi_RemoveAll"}))
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
}

void TestMainWindowFileList::sortingRewritesRowsWithTheirSelections()
{
    QStringList paths{writePdf("A.pdf", 5), writePdf("B.pdf", 3), writePdf("C.pdf", 3)};
    m_form->setFileChooser([&] { return paths; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    FileListView &view = listOf(*m_form);
    setCurrentRow(view, 0);
    child<QRadioButton>(*m_form, "cb_partPages")->setEnabled(true);
    // As in the page-edit test, the radio is enabled explicitly after a current-row change made
    // without a click.
    child<QRadioButton>(*m_form, "cb_partPages")->click();
    child<QLineEdit>(*m_form, "edt_partPages")->setText("4");

    // Sorting by page count puts the 3-page B and C, in that order, before the 5-page A. A's "4"
    // travels with it to row 2.
    emit view.header()->sectionClicked(2);
    QCOMPARE(namesOf(view), (QStringList{"B.pdf", "C.pdf", "A.pdf"}));
    QCOMPARE(cell(view, 2, 3), QStringLiteral("4"));
    // The highlighted row keeps its place and now shows another file.
    QCOMPARE(view.selectedRow(), 0);

    // Clicking the page-selection column leaves the order unchanged.
    emit view.header()->sectionClicked(3);
    QCOMPARE(namesOf(view), (QStringList{"B.pdf", "C.pdf", "A.pdf"}));
    // After two clicks on the name column the rows are in descending name order.
    emit view.header()->sectionClicked(0);
    emit view.header()->sectionClicked(0);
    QCOMPARE(namesOf(view), (QStringList{"C.pdf", "B.pdf", "A.pdf"}));
}

void TestMainWindowFileList::saveInSameFolderDisablesTheDestination()
{
    const QList<QWidget *> destination{
        child<QLabel>(*m_form, "lbl_DstFolder"), child<QComboBox>(*m_form, "Edit_Dir"),
        child<QPushButton>(*m_form, "btn_Browse"), child<QPushButton>(*m_form, "btn_openDir")};
    // Checking the box disables the label, folder combo, Browse and open buttons together;
    // unchecking enables all four again.
    QTest::mouseClick(child<QCheckBox>(*m_form, "cb_originalFolder"), Qt::LeftButton);
    for (QWidget *control : destination)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QTest::mouseClick(child<QCheckBox>(*m_form, "cb_originalFolder"), Qt::LeftButton);
    for (QWidget *control : destination)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));

    // Opening a destination that does not exist shows one message instead of opening anything.
    child<QComboBox>(*m_form, "Edit_Dir")->setEditText(m_pdfs->filePath("missing"));
    m_driver->answerMessageBox(QMessageBox::Ok);
    child<QPushButton>(*m_form, "btn_openDir")->click();
    QCOMPARE(m_driver->answeredTexts(), QStringList{DestFolderNotExistMsg});

    child<QComboBox>(*m_form, "Edit_Dir")->setEditText("/tmp/");
    // The string is '/', '\' and 'x': after a trailing slash, both the extra '/' and the '\' are
    // refused, leaving "/tmp/x".
    QTest::keyClicks(child<QComboBox>(*m_form, "Edit_Dir")->lineEdit(), "/\\x");
    QCOMPARE(child<QComboBox>(*m_form, "Edit_Dir")->currentText(), QStringLiteral("/tmp/x"));
}

void TestMainWindowFileList::nameColumnTakesTheSpareWidth()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    FileListView &view = listOf(*m_form);
    // Column 0 must be exactly the viewport width minus the other columns, and no other column may
    // be narrower than its caption's text width.
    const auto spareWidthIsTheNames = [&view] {
        int others = 0;
        for (int column = 1; column < view.model()->columnCount(); ++column) {
            others += view.columnWidth(column);
            // Each other column shows at least its caption.
            const QString caption = view.model()->headerData(column, Qt::Horizontal).toString();
            if (view.columnWidth(column) < view.fontMetrics().horizontalAdvance(caption))
                return false;
        }
        return view.columnWidth(0) == view.viewport()->width() - others;
    };
    QVERIFY(spareWidthIsTheNames());
    QVERIFY(!view.horizontalScrollBar()->isVisible());

    const QString a = writePdf(QString(60, u'x') + ".pdf", 1);
    m_form->setFileChooser([&] { return QStringList{a}; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    // A 60-character name plus a 120-pixel wider window must still leave no horizontal scroll bar;
    // QTRY waits for the relayout.
    m_form->resize(m_form->width() + 120, m_form->height());
    QTRY_VERIFY(spareWidthIsTheNames());
    QVERIFY(!view.horizontalScrollBar()->isVisible());
}

void TestMainWindowFileList::conversionTakesTheListAndPanels()
{
    const QStringList paths{writePdf("a.pdf", 3), writePdf("b.pdf", 3)};
    m_form->setFileChooser([&] { return paths; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    setCurrentRow(listOf(*m_form), 1);
    child<QRadioButton>(*m_form, "cb_partPages")->setEnabled(true);
    child<QRadioButton>(*m_form, "cb_partPages")->click();
    // Only b.pdf gets pages 2-3; a.pdf keeps all three pages.
    child<QLineEdit>(*m_form, "edt_partPages")->setText("2-3");
    const QString destination = m_pdfs->filePath("out");
    QVERIFY(QDir().mkpath(destination));
    child<QComboBox>(*m_form, "Edit_Dir")->setEditText(destination);
    child<QAction>(*m_form, "mi_IsAlwaysShow")->trigger(); // no summary box

    QTest::mouseClick(child<ConvertButton>(*m_form, "img_convert"), Qt::LeftButton);
    auto *convertPanel = child<QGroupBox>(*m_form, "gp_convert");
    // Conversion runs without blocking; the convert group box is enabled again when it ends. b.txt
    // is also awaited, with a 60-second limit.
    QTRY_VERIFY_WITH_TIMEOUT(convertPanel->isEnabled() && QFileInfo::exists(destination + "/b.txt"), 60000);

    const auto contents = [&destination](const char *name) {
        QFile file(destination + '/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray a = contents("a.txt");
    const QByteArray b = contents("b.txt");
    // Each output holds only the text of the chosen pages, so b.txt lacks "Page 1".
    QVERIFY(a.contains("Page 1") && a.contains("Page 3"));
    QVERIFY(b.contains("Page 2") && b.contains("Page 3") && !b.contains("Page 1"));
    // The destination used becomes the newest recent folder and the remembered conversion folder.
    QCOMPARE(child<QComboBox>(*m_form, "Edit_Dir")->itemText(0), destination);
    QCOMPARE(m_form->lastConvertFolder(), destination);

    // Each row tells its result; activating a converted row opens its text.
    QCOMPARE(cell(listOf(*m_form), 0, ColumnStatus), StatusConvertedMsg);
    QCOMPARE(cell(listOf(*m_form), 1, ColumnStatus), QStringLiteral("Converted"));
    QStringList opened;
    // The injected opener records addresses instead of launching anything.
    m_form->setUrlOpener([&opened](const QString &address) {
        opened.append(address);
        return true;
    });
    // Activating converted row 1 opens the text file written for it in the destination.
    emit listOf(*m_form).activated(listOf(*m_form).model()->index(1, 0));
    QCOMPARE(opened, QStringList{destination + "/b.txt"});
}

void TestMainWindowFileList::foldersNoProgramOpensAreTold()
{
    const QString a = writePdf("in/a.pdf", 1);
    m_form->setFileChooser([&] { return QStringList{a}; });
    child<QToolButton>(*m_form, "btn_Add")->click();
    listOf(*m_form).selectRow(0);
    // The opener reports failure, so each open attempt should show a message naming the folder.
    m_form->setUrlOpener([](const QString &) { return false; });
    child<QComboBox>(*m_form, "Edit_Dir")->setEditText(m_pdfs->path());

    m_driver->answerMessageBox(QMessageBox::Ok);
    child<QPushButton>(*m_form, "btn_openDir")->click();
    m_driver->answerMessageBox(QMessageBox::Ok);
    // The popup action opens the selected PDF's own folder, which is why row 0 was selected.
    child<QAction>(*m_form, "pmi_OpenPdfFolder")->trigger();
    QCOMPARE(m_driver->answeredTexts(),
             (QStringList{NoProgramMsg + m_pdfs->path(), NoProgramMsg + QFileInfo(a).path()}));
}

// Two a.pdf in different folders would clash in one destination folder.
void TestMainWindowFileList::keptFolderStructureMirrorsTheSources()
{
    writePdf("tree/a.pdf", 1);
    writePdf("tree/sub/b.pdf", 1);
    writePdf("tree/sub/deeper/a.pdf", 1);
    const QString tree = m_pdfs->filePath("tree");
    // The picker queued here turns traversal on, so all three PDFs, including the nested ones, are
    // added.
    m_driver->enqueue([tree](QWidget *dialog) {
        auto *picker = qobject_cast<FolderPickerDialog *>(dialog);
        picker->selectPath(tree);
        picker->cb_traverse->setChecked(true);
        picker->btn_ok->click();
    });
    child<QAction>(*m_form, "AddFolder2")->trigger();
    QCOMPARE(rowCount(listOf(*m_form)), 3);
    const QString destination = m_pdfs->filePath("out");
    QVERIFY(QDir().mkpath(destination));
    child<QComboBox>(*m_form, "Edit_Dir")->setEditText(destination);
    // Keeping the folder structure writes each text file under the same relative path as its PDF.
    child<QCheckBox>(*m_form, "cb_keepFolders")->setChecked(true);
    child<QAction>(*m_form, "mi_IsAlwaysShow")->trigger(); // no summary box

    // The menu action starts conversion just as the convert button does.
    child<QAction>(*m_form, "mi_Convert")->trigger();
    auto *convertPanel = child<QGroupBox>(*m_form, "gp_convert");
    QTRY_VERIFY_WITH_TIMEOUT(convertPanel->isEnabled(), 60000);
    for (const char *text : {"a.txt", "sub/b.txt", "sub/deeper/a.txt"})
        QVERIFY2(QFileInfo::exists(destination + '/' + text), text);
    // With mirrored folders, the second a.pdf needs no renamed copy, so no "a_1.txt" appears.
    QVERIFY(!QFileInfo::exists(destination + "/a_1.txt"));
}

void TestMainWindowFileList::recognitionChoiceReachesTheJobs_data()
{
    QTest::addColumn<bool>("recognise");
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("options");

    // With recognition off, the language index does not matter and the options say never. Index 2,
    // used by the last row, gives "auto" with no language list.
    QTest::newRow("off") << false << 2 << QByteArray("ocr=never");
    QTest::newRow("English") << true << 0 << QByteArray("ocr=auto ocrlanguages={eng}");
    QTest::newRow("Chinese") << true << 1 << QByteArray("ocr=auto ocrlanguages={chi_sim}");
    QTest::newRow("both: the engine picks per page") << true << 2 << QByteArray("ocr=auto");
}

void TestMainWindowFileList::recognitionChoiceReachesTheJobs()
{
    QFETCH(bool, recognise);
    QFETCH(int, language);
    QFETCH(QByteArray, options);
    child<QCheckBox>(*m_form, "cb_ocr")->setChecked(recognise);
    child<QComboBox>(*m_form, "cbb_ocrLanguage")->setCurrentIndex(language);
    // The options are read from the panel's own object, with no conversion run.
    QCOMPARE(m_form->findChild<OutputOptionsPanel *>()->recognition().openOptions(), options);
    // The language box is enabled only while recognition is checked.
    QCOMPARE(child<QComboBox>(*m_form, "cbb_ocrLanguage")->isEnabled(), recognise);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindowFileList)
#include "tst_mainwindowfilelist.moc"
