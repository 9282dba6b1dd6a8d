/*
 * Drives the main form's PDF list through its buttons, menus, drops, mouse and keys, and checks
 * the rows, enabled states and dialogs that follow. Before each test, init gets a fresh form from
 * a program-folder fixture, a temporary folder where writePdf draws test PDFs, and a
 * ModalDialogDriver that runs the handlers queued with enqueue against the dialogs that open. The
 * helpers in the anonymous namespace read rows back and act as the user would: clicks, focus loss
 * and drops. They also queue answers for the password prompt and the rejected-files report. Tests
 * queue handlers in the order their dialogs are expected to open. cleanup fails a test that left a
 * dialog unexpected or a handler unused.
 */
#include "ModalDialogDriver.h"
#include "PdfFixture.h"
#include "ProgramFolderFixture.h"
#include "UnitFileListView.h"
#include "UnitImageExistDlg.h"
#include "UnitPdf2TextMsg.h"
#include "UnitPdf2Txt.h"
#include "UnitPdfProcess.h"
#include "UnitProcessDlg.h"
#include "UnitSelectFolderDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Reads the first four columns of every top-level row (name, size, page count, selected pages) so
// a whole list can be checked with one QCOMPARE.
QList<QStringList> rowsOf(const QTreeWidget &view)
{
    QList<QStringList> rows;
    for (int i = 0; i < view.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = view.topLevelItem(i);
        rows.append({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return rows;
}

// Only the name column, in row order, for tests that check which files are listed.
QStringList namesOf(const QTreeWidget &view)
{
    QStringList names;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        names.append(view.topLevelItem(i)->text(0));
    return names;
}

// Formats the file's size on disk with TNVPdfProcess::GetPdfFileSize, so the expected size column
// follows that formatter instead of a hard-coded string.
QString sizeText(const QString &path)
{
    return TNVPdfProcess::GetPdfFileSize(QFileInfo(path).size());
}

// Clicks a row as the user does, so the click handler loads its selection.
void clickRow(TForm2 &form, int row)
{
    QTreeWidget &view = *form.sklv_FileList;
    // The item's rectangle is in viewport coordinates and is only laid out once the form is shown,
    // which is why callers show it and wait for exposure first.
    const QRect rect = view.visualItemRect(view.topLevelItem(row));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// A synthetic FocusOut runs the edit's leave handling without moving real focus, so it also works
// when the form is never shown.
void leave(QWidget *edit)
{
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusOut);
}

void drop(TForm2 &form, const QStringList &paths)
{
    // Both events below share this QMimeData, which is enough because sendEvent handles each event
    // before returning.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.sklv_FileList->viewport(), &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.sklv_FileList->viewport(), &event);
}

// The rows of the rejected-files dialog, read when it opens.
void readRejected(ModalDialogDriver &driver, QList<QStringList> &rows, QString &label)
{
    // The handler copies each report row (path and reason) and the heading, then closes the report
    // with OK. rows and label are captured by reference and must outlive the modal call.
    driver.enqueue([&rows, &label](QWidget *dialog) {
        if (auto *report = qobject_cast<TimageExistDlg *>(dialog)) {
            for (int i = 0; i < report->lv1->topLevelItemCount(); ++i)
                rows.append({report->lv1->topLevelItem(i)->text(0), report->lv1->topLevelItem(i)->text(1)});
            label = report->lbl_fileList->text();
            report->btn_Ok->click();
        }
    });
}

// Queues one prompt answer. It runs first while the prompt is open, then puts password into the
// dialog's line edit and accepts. A null QString rejects instead, which is how tests press Cancel;
// an empty but non-null string would be accepted.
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

// Each private slot is one test case. QtTest calls init before it and cleanup after it, so no
// state passes from one test to the next.
class TestForm2FileList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addShowsSizeAndPageCount();
    void rejectedFilesAreReportedTogether();
    void dropTakesPdfsAndFolders();
    void cancelDuringFolderLoadKeepsWhatWasAdded();
    void pageSelectionFollowsTheSelectedRow();
    void leavingThePageEditChecksTheList();
    void recentFoldersKeepEightNewest();
    void removeMovesTheSelection();
    void enablingRulesOfTheListCommands();
    void sortingRewritesRowsWithTheirSelections();
    void saveInSameFolderDisablesTheDestination();
    void columnsKeepTheirShares();

private:
    QString writePdf(const QString &name, int pages, const std::string &password = {});

    // Parented to the test object, but cleanup takes it over and deletes it, so each init creates
    // a new one.
    ModalDialogDriver *FDriver = nullptr;
    // Owns the program folder the form starts from. cleanup destroys it only after the form.
    std::unique_ptr<TProgramFolderFixture> FFixture;
    std::unique_ptr<TForm2> FForm;
    // Holds the PDFs written by writePdf. Replacing it in init removes the previous test's folder.
    std::unique_ptr<QTemporaryDir> FPdfs;
};

void TestForm2FileList::init()
{
    FDriver = new ModalDialogDriver(this);
    FFixture = std::make_unique<TProgramFolderFixture>();
    FForm = FFixture->Start();
    FPdfs = std::make_unique<QTemporaryDir>();
}

void TestForm2FileList::cleanup()
{
    // Deleted first, so a failed check leaves no driver to answer the next test's dialogs.
    const std::unique_ptr<ModalDialogDriver> driver(std::exchange(FDriver, nullptr));
    // The form goes before the fixture that started it. The driver is still alive here, so dialogs
    // shown while the form closes are checked below too.
    FForm.reset();
    FFixture.reset();
    QVERIFY2(driver->unexpectedTexts().isEmpty(), qPrintable(driver->unexpectedTexts().join(" | ")));
    QCOMPARE(driver->pendingCount(), 0);
}

// Writes one "Page n" text per page. It creates any parent folders in name, such as "folder/sub"
// for "folder/sub/b.pdf". A non-empty password encrypts the file with AES-256 as its user
// password. Returns the path, or an empty string if writing failed.
QString TestForm2FileList::writePdf(const QString &name, int pages, const std::string &password)
{
    const QString path = FPdfs->filePath(name);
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

void TestForm2FileList::addShowsSizeAndPageCount()
{
    const QString three = writePdf("Report.final.PDF", 3);
    const QString one = writePdf("b.pdf", 1);
    FForm->SetFileChooser([&] { return QStringList{three, one}; });
    FForm->btn_Add->click();

    // Only the last suffix is shown lower-cased ("Report.final.PDF" becomes "Report.final.pdf").
    // Rows keep the chooser's order, and a new row selects "All Pages".
    const QList<QStringList> expected{{"Report.final.pdf", sizeText(three), "3", "All Pages"},
                                      {"b.pdf", sizeText(one), "1", "All Pages"}};
    QCOMPARE(rowsOf(*FForm->sklv_FileList), expected);
    QVERIFY(FForm->btn_Remove->isEnabled());
    QVERIFY(FForm->mmi_RemoveAll->isEnabled());
    // The progress dialog is a child of the form and must be hidden again once adding ends.
    QVERIFY(!FForm->findChild<TprocessDlg *>()->isVisible());
}

void TestForm2FileList::rejectedFilesAreReportedTogether()
{
    // listed.pdf is added first, so adding it again later counts as an existing file.
    const QString listed = writePdf("listed.pdf", 1);
    const QString locked = writePdf("locked.pdf", 2, "secret");
    const QString broken = FPdfs->filePath("broken.pdf");
    QVERIFY(fixture::writeBytes(broken.toStdString(), "not a pdf"));
    FForm->SetFileChooser([&] { return QStringList{listed}; });
    FForm->btn_Add->click();

    // A cancelled prompt alone opens no report.
    FForm->SetFileChooser([&] { return QStringList{locked}; });
    answerPassword(*FDriver, QString());
    FForm->add1->trigger();
    QCOMPARE(FForm->sklv_FileList->topLevelItemCount(), 1);
    // No handler is left, so the prompt did open, and no report followed it.
    QCOMPARE(FDriver->pendingCount(), 0);

    FForm->SetFileChooser([&] { return QStringList{locked, broken, listed}; });
    QList<QStringList> rows;
    QString label;
    // The locked file's prompt opens before the report, so its answer is queued first.
    answerPassword(*FDriver, QString());
    readRejected(*FDriver, rows, label);
    FForm->Add2->trigger();

    // Report rows follow the reason (existing, invalid, wrong password), not the chooser's order
    // of locked, broken, listed.
    const QList<QStringList> expected{{listed, "Existing pdf"}, {broken, "Invalid pdf"}, {locked, "Invalid Password"}};
    QCOMPARE(rows, expected);
    // With several rejected files the heading uses the plural wording; the drop test below expects
    // the singular one for a single file.
    QCOMPARE(label, QStringLiteral("Can't add these PDF to PDF list."));
    QCOMPARE(namesOf(*FForm->sklv_FileList), QStringList{"listed.pdf"});
}

void TestForm2FileList::dropTakesPdfsAndFolders()
{
    const QString locked = writePdf("locked.pdf", 2, "secret");
    writePdf("folder/a.pdf", 1);
    writePdf("folder/sub/b.pdf", 4);
    const QString capitals = writePdf("CAPS.PDF", 1);
    // The locked PDF asks for its password on the first drop, and "secret" lets it be added.
    answerPassword(*FDriver, "secret");
    drop(*FForm, {locked});
    QCOMPARE(namesOf(*FForm->sklv_FileList), QStringList{"locked.pdf"});

    // The listed PDF is probed again (its password asked) before it is reported.
    QList<QStringList> rows;
    QString label;
    answerPassword(*FDriver, "secret");
    readRejected(*FDriver, rows, label);
    // The dropped folder is searched with its subfolders, so folder/sub/b.pdf is reached too.
    drop(*FForm, {locked, capitals, FPdfs->filePath("folder")});

    // Each drop's password prompt plus the report gives three answered dialogs.
    QCOMPARE(FDriver->answeredTexts().size(), 3);
    QCOMPARE(rows, (QList<QStringList>{{locked, "Existing pdf"}}));
    QCOMPARE(label, QStringLiteral("Can't add this pdf to pdf list."));
    // CAPS.PDF, dropped directly, is expected neither in the list nor in the report. a.pdf and
    // b.pdf from the folder follow the listed file.
    QCOMPARE(namesOf(*FForm->sklv_FileList), (QStringList{"locked.pdf", "a.pdf", "b.pdf"}));
    // b.pdf from the subfolder shows its 4 pages in the page-count column.
    QCOMPARE(FForm->sklv_FileList->topLevelItem(2)->text(2), QStringLiteral("4"));
}

void TestForm2FileList::cancelDuringFolderLoadKeepsWhatWasAdded()
{
    writePdf("load/a.pdf", 1);
    writePdf("load/b.pdf", 1, "secret");
    writePdf("load/c.pdf", 1);
    writePdf("load/sub/d.pdf", 1);
    const QString folder = FPdfs->filePath("load");
    // The picker must offer the traverse box but hide the new-folder button. Unchecking traverse
    // keeps sub/d.pdf out of the search.
    FDriver->enqueue([folder](QWidget *dialog) {
        auto *picker = qobject_cast<TselectFolderDlg *>(dialog);
        QVERIFY(picker != nullptr);
        QVERIFY(!picker->cb_traverse->isHidden());
        QVERIFY(picker->btn_newFolder->isHidden());
        picker->SelectPath(folder);
        picker->cb_traverse->setChecked(false);
        picker->btn_ok->click();
    });
    TprocessDlg *progress = FForm->findChild<TprocessDlg *>();
    // Cancel is pressed while the second file asks for its password.
    answerPassword(*FDriver, "secret", [progress] {
        QVERIFY(progress->isVisible());
        progress->btn_cancel->click();
    });
    FForm->addFolder1->trigger();

    // Cancel was pressed during b.pdf's prompt, yet the prompt was still answered with "secret",
    // so b.pdf is kept. c.pdf is never reached.
    QCOMPARE(namesOf(*FForm->sklv_FileList), (QStringList{"a.pdf", "b.pdf"}));
    QVERIFY(!progress->isVisible());
    // The picked folder is remembered even though loading was cancelled.
    QCOMPARE(FForm->LastSelFolder(), folder);
}

void TestForm2FileList::pageSelectionFollowsTheSelectedRow()
{
    const QString a = writePdf("a.pdf", 9);
    const QString b = writePdf("b.pdf", 9);
    FForm->SetFileChooser([&] { return QStringList{a, b}; });
    FForm->btn_Add->click();
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));

    clickRow(*FForm, 0);
    QTest::mouseMove(FForm->sklv_FileList->viewport(), QPoint(10, 10));
    QVERIFY(FForm->cb_partPages->isEnabled());
    // Switching to "Page" turns the row's "All Pages" into "1-1".
    QTest::mouseClick(FForm->cb_partPages, Qt::LeftButton);
    QVERIFY(FForm->edt_partPages->isEnabled());
    QCOMPARE(FForm->sklv_FileList->topLevelItem(0)->text(3), QStringLiteral("1-1"));

    FForm->edt_partPages->clear();
    // The edit filters keys. The leading comma, the space, the dash right after a comma and the
    // letter are refused, leaving "3,5", and the row follows the edit.
    QTest::keyClicks(FForm->edt_partPages, ",3 ,-5a");
    QCOMPARE(FForm->edt_partPages->text(), QStringLiteral("3,5"));
    QCOMPARE(FForm->sklv_FileList->topLevelItem(0)->text(3), QStringLiteral("3,5"));

    // An "All Pages" row checks "All Pages" and leaves the edit's text.
    clickRow(*FForm, 1);
    QVERIFY(FForm->cb_allPages->isChecked());
    QVERIFY(!FForm->edt_partPages->isEnabled());
    QCOMPARE(FForm->edt_partPages->text(), QStringLiteral("3,5"));
    // Switching it to "Page" gives it the edit's text.
    QTest::mouseClick(FForm->cb_partPages, Qt::LeftButton);
    QCOMPARE(FForm->sklv_FileList->topLevelItem(1)->text(3), QStringLiteral("3,5"));

    // Back on row 0, its own "3,5" is loaded with "Page" checked.
    clickRow(*FForm, 0);
    QVERIFY(FForm->cb_partPages->isChecked());
    QCOMPARE(FForm->edt_partPages->text(), QStringLiteral("3,5"));
}

void TestForm2FileList::leavingThePageEditChecksTheList()
{
    const QString a = writePdf("a.pdf", 2);
    FForm->SetFileChooser([&] { return QStringList{a}; });
    FForm->btn_Add->click();
    // Without a real click no handler enabled the checkbox, so the test enables it by hand.
    FForm->sklv_FileList->setCurrentItem(FForm->sklv_FileList->topLevelItem(0));
    FForm->cb_partPages->setEnabled(true);
    FForm->cb_partPages->click();

    // On this 2-page file, "2-" is cut down to "2" when the edit is left.
    FForm->edt_partPages->setText("2-");
    leave(FForm->edt_partPages);
    QCOMPARE(FForm->sklv_FileList->topLevelItem(0)->text(3), QStringLiteral("2"));

    FForm->edt_partPages->clear();
    // A blank selection waits for the check at conversion start...
    QCOMPARE(FForm->sklv_FileList->topLevelItem(0)->text(3), QString());
    // Filling the blank row with "1-1" makes the later CheckPageRange pass.
    FForm->CheckPageRangeIsAvailable();
    QCOMPARE(FForm->sklv_FileList->topLevelItem(0)->text(3), QStringLiteral("1-1"));
    QVERIFY(FForm->CheckPageRange());

    // ...or is refused when the edit is left.
    FForm->edt_partPages->clear();
    // The invalid-range message box is answered with OK. The edit and the row then fall back to
    // "1-1".
    FDriver->answerMessageBox(QMessageBox::Ok);
    leave(FForm->edt_partPages);
    QCOMPARE(FDriver->answeredTexts(), QStringList{InvalidRangeMsg});
    QCOMPARE(FForm->edt_partPages->text(), QStringLiteral("1-1"));
    QCOMPARE(FForm->sklv_FileList->topLevelItem(0)->text(3), QStringLiteral("1-1"));

    FForm->edt_partPages->setText("1--3");
    // A doubled dash is refused as a page range.
    QVERIFY(!FForm->CheckPageRange());
}

void TestForm2FileList::recentFoldersKeepEightNewest()
{
    QStringList history;
    // Nine pushes keep the eight newest, newest first, so "/out/1" falls off.
    for (int i = 1; i <= 9; ++i)
        FForm->AddMRUItem(QStringLiteral("/out/%1").arg(i));
    for (int index = 0; index < FForm->Edit_Dir->count(); ++index)
        history.append(FForm->Edit_Dir->itemText(index));
    QCOMPARE(history, (QStringList{"/out/9", "/out/8", "/out/7", "/out/6", "/out/5", "/out/4", "/out/3", "/out/2"}));

    // Matching ignores letter case. "/OUT/5" moves the existing "/out/5" to the top in its old
    // spelling, and the count stays at 8.
    FForm->AddMRUItem("/OUT/5");
    QCOMPARE(FForm->Edit_Dir->itemText(0), QStringLiteral("/out/5"));
    QCOMPARE(FForm->Edit_Dir->count(), 8);

    // While "save in the original folder" is checked, AddMRUItem leaves the history unchanged.
    FForm->cb_originalFolder->setChecked(true);
    FForm->AddMRUItem("/elsewhere");
    QCOMPARE(FForm->Edit_Dir->itemText(0), QStringLiteral("/out/5"));
}

void TestForm2FileList::removeMovesTheSelection()
{
    QStringList paths;
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf"})
        paths.append(writePdf(name, 1));
    FForm->SetFileChooser([&] { return paths; });
    FForm->btn_Add->click();
    QTreeWidget &view = *FForm->sklv_FileList;

    // Removing row 1 of four selects the row that moves into index 1, which is c.pdf.
    view.setCurrentItem(view.topLevelItem(1));
    FForm->btn_Remove->click();
    QCOMPARE(namesOf(view), (QStringList{"a.pdf", "c.pdf", "d.pdf"}));
    QCOMPARE(view.indexOfTopLevelItem(view.selectedItems().value(0)), 1);

    // Removing the last row with Delete selects the new last row.
    view.setCurrentItem(view.topLevelItem(2));
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(namesOf(view), (QStringList{"a.pdf", "c.pdf"}));
    QCOMPARE(view.indexOfTopLevelItem(view.selectedItems().value(0)), 1);

    // Each of these two actions removes one of the two remaining rows. An empty list has no
    // selection and disables the removal commands.
    FForm->mmi_Remove->trigger();
    FForm->pmi_RemoveItem->trigger();
    QVERIFY(namesOf(view).isEmpty());
    QVERIFY(view.selectedItems().isEmpty());
    QVERIFY(!FForm->btn_Remove->isEnabled());
    QVERIFY(!FForm->mi_removeall->isEnabled());
}

void TestForm2FileList::enablingRulesOfTheListCommands()
{
    const QString a = writePdf("a.pdf", 1);
    FForm->SetFileChooser([&] { return QStringList{a}; });
    FForm->btn_Add->click();
    FForm->sklv_FileList->clearSelection();

    // Emitting the signal opens the context menu without a mouse. It is closed at once so its
    // actions' states can be read.
    emit FForm->sklv_FileList->customContextMenuRequested(QPoint(5, 5));
    FForm->skpm_listmenu->close();
    for (QAction *item : {FForm->pmi_RemoveItem, FForm->pmi_OpenPdfFile, FForm->pmi_OpenPdfFolder})
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(FForm->pmi_RemoveAllItem->isEnabled());
    QVERIFY(FForm->btn_Remove->isEnabled());
    // Remove without a selection removes nothing.
    FForm->btn_Remove->click();
    QCOMPARE(FForm->sklv_FileList->topLevelItemCount(), 1);

    FForm->sklv_FileList->setCurrentItem(FForm->sklv_FileList->topLevelItem(0));
    // aboutToShow makes the menu refresh its actions for the selected row.
    emit FForm->skpm_remove->aboutToShow();
    for (QAction *item : {FForm->pmi_RemoveItem, FForm->pmi_OpenPdfFile, FForm->pmi_OpenPdfFolder, FForm->mi_remove})
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));

    // After Remove All, every removal command is disabled, whichever menu it lives in.
    FForm->mi_removeall->trigger();
    QCOMPARE(FForm->sklv_FileList->topLevelItemCount(), 0);
    for (QAction *item : {FForm->mi_remove, FForm->mi_removeall, FForm->pmi_RemoveAllItem, FForm->mmi_RemoveAll})
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
}

void TestForm2FileList::sortingRewritesRowsWithTheirSelections()
{
    QStringList paths{writePdf("A.pdf", 5), writePdf("B.pdf", 3), writePdf("C.pdf", 3)};
    FForm->SetFileChooser([&] { return paths; });
    FForm->btn_Add->click();
    QTreeWidget &view = *FForm->sklv_FileList;
    view.setCurrentItem(view.topLevelItem(0));
    FForm->cb_partPages->setEnabled(true);
    FForm->cb_partPages->click();
    // Only A.pdf gets the selection "4", so it can be followed through the sort.
    FForm->edt_partPages->setText("4");

    // A click on the page-count header sorts ascending by pages. B.pdf and C.pdf both have 3 pages
    // and keep their order.
    emit view.header()->sectionClicked(2);
    QCOMPARE(namesOf(view), (QStringList{"B.pdf", "C.pdf", "A.pdf"}));
    QCOMPARE(view.topLevelItem(2)->text(3), QStringLiteral("4"));
    // The highlighted row keeps its place and now shows another file.
    QCOMPARE(view.indexOfTopLevelItem(view.selectedItems().value(0)), 0);

    // A click on the selected-pages column leaves the order as it was.
    emit view.header()->sectionClicked(3);
    QCOMPARE(namesOf(view), (QStringList{"B.pdf", "C.pdf", "A.pdf"}));
    emit view.header()->sectionClicked(0);
    // A second click on the same column reverses it, so the names end up descending.
    emit view.header()->sectionClicked(0);
    QCOMPARE(namesOf(view), (QStringList{"C.pdf", "B.pdf", "A.pdf"}));
}

void TestForm2FileList::saveInSameFolderDisablesTheDestination()
{
    const QList<QWidget *> destination{FForm->lbl_DstFolder, FForm->Edit_Dir, FForm->btn_Browse, FForm->btn_openDir};
    // Each click toggles the four destination controls together.
    QTest::mouseClick(FForm->cb_originalFolder, Qt::LeftButton);
    for (QWidget *control : destination)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QTest::mouseClick(FForm->cb_originalFolder, Qt::LeftButton);
    for (QWidget *control : destination)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));

    // A destination that does not exist makes the open-folder button show DestFolderNotExistMsg
    // instead of opening anything.
    FForm->Edit_Dir->setEditText(FPdfs->filePath("missing"));
    FDriver->answerMessageBox(QMessageBox::Ok);
    FForm->btn_openDir->click();
    QCOMPARE(FDriver->answeredTexts(), QStringList{DestFolderNotExistMsg});

    FForm->Edit_Dir->setEditText("/tmp/");
    // The C++ literal types '/', '\' and 'x'. A slash right after the trailing slash and the
    // backslash are both refused, leaving "/tmp/x".
    QTest::keyClicks(FForm->Edit_Dir->lineEdit(), "/\\x");
    QCOMPARE(FForm->Edit_Dir->currentText(), QStringLiteral("/tmp/x"));
}

void TestForm2FileList::columnsKeepTheirShares()
{
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    // These are the expected widths of the four columns in a 518-pixel-wide view, read right after
    // the resize.
    FForm->sklv_FileList->resize(518, 200);
    QList<int> widths;
    for (int column = 0; column < 4; ++column)
        widths.append(FForm->sklv_FileList->columnWidth(column));
    QCOMPARE(widths, (QList<int>{175, 80, 135, 130}));
}

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestForm2FileList)
#include "tst_form2filelist.moc"
