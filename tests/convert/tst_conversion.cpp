/*
 * Drives the conversion controller through a FakeConvertWindow while a ModalDialogDriver answers
 * each modal box or dialog from a queue, then checks the outputs on disk, the summary line, the
 * progress gauge and the window's state. init gives every test a fresh temporary directory with an
 * "out" destination, a shown window and a new driver. cleanup destroys the window and then fails
 * the test if the driver met texts it had no answer for. initTestCase replaces every message text
 * with its own key, so answered boxes can be compared against key names. Answers are queued before
 * the click, because the dialogs open modally inside it or while the worker runs.
 */
#include "ConvertCancelFlag.h"
#include "FakeConvertWindow.h"
#include "ModalDialogDriver.h"
#include "OutputNaming.h"
#include "PdfFixture.h"
#include "UnitConvertCompletedDlg.h"
#include "UnitPdf2TextMsg.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// In milliseconds, as QTRY_VERIFY_WITH_TIMEOUT expects: two minutes for the large 1500-page
// batches to reach the polled state.
constexpr int ConversionTimeout = 120000;

// Must match exactly the text the driver records for the completion dialog;
// clickDuringBuildStartsNoSecondConversion compares whole answered lists against it.
const QString Summary = QStringLiteral("Convertion Is Completed");

// Fixture writers take std::string paths, so the path is turned into the local 8-bit file name
// encoding first.
std::string local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Yields an empty array when the file cannot be opened, so checks on a missing output fail on
// their comparison instead of erroring.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the summary: records its line and form, then clicks a button.
struct SummarySeen
{
    // The summary's lbl_info text, for example "2/2 files converted".
    QString line;
    // True only when both btn_yes and lbl_tip are visible; tests expect the short form when saving
    // beside the sources or when nothing was converted.
    bool full = false;
};

// The action captures seen by reference, so the caller's SummarySeen must live until the dialog
// has been answered; each test keeps it local and waits for the conversion to end.
ModalDialogDriver::Action answerSummary(SummarySeen& seen, const char* button, bool dontShowAgain = false)
{
    return [&seen, button, dontShowAgain](QWidget* dialog) {
        auto* summary = qobject_cast<TconvertCompletedDlg*>(dialog);
        // Any other dialog is rejected, so the test goes on and then fails on the recorded line.
        if (!summary) {
            qobject_cast<QDialog*>(dialog)->reject();
            return;
        }
        seen.line = summary->lbl_info->text();
        seen.full = summary->btn_yes->isVisible() && summary->lbl_tip->isVisible();
        // Set before the click; dontShowAgainSwitchesSummariesOff expects a checked box to turn
        // alwaysShow off.
        summary->cb_alwysShow->setChecked(dontShowAgain);
        // The button is found by object name, such as "btn_yes" or "btn_no".
        summary->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
}

} // namespace

// Each private slot is one scenario run between init and cleanup, with answers queued on FDriver
// before conversion starts.
class ConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batchIntoDestinationFolder();
    void saveInSameFolderGivesShortSummary();
    void emptyListStartsNothing();
    void failedChecksStartNothing_data();
    void failedChecksStartNothing();
    void missingFolderIsCreatedOnYes();
    void collisionRenamedThroughTheDialog();
    void cancelInSameNameDialogConvertsNothing();
    void clickDuringBuildStartsNoSecondConversion();
    void cancelDuringBuildConvertsNothing();
    void noOnTheStopQuestionContinues();
    void yesOnTheStopQuestionStopsTheBatch();
    void summaryYesOpensTheFolder();
    void dontShowAgainSwitchesSummariesOff();
    void closingDuringConversionWaitsForTheWorker();
    void destroyingDuringConversionStopsTheWorker();

private:
    // Writes a PDF whose pages are numbered, creating parent folders; any failure aborts the whole
    // run through qFatal.
    QString pdf(const QString& relative, int pageCount = 2);
    // Rows default to the all-pages selection of a two-page file; the total is stored as text, as
    // the row holds it.
    void addRow(const QString& path, const QString& pages = AllPagesSelection, int total = 2);
    // Any dialog this conversion opens must already be queued on FDriver.
    void convertAndWait();
    QString out(const QString& name) const { return FDir->filePath(QStringLiteral("out/") + name); }

    // Recreated in init, so no output from one test is seen by the next.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<FakeConvertWindow> FWindow;
    std::unique_ptr<ModalDialogDriver> FDriver;
};

void ConversionTest::initTestCase()
{
    // Message texts name their keys, so the answered boxes say which it was.
    for (const TMessageTableEntry& entry : kMessageTable)
        *entry.text = QString::fromLatin1(entry.key);
    // With ConvertedMsg below, a summary line reads converted count, slash, row count and this
    // suffix: two of two gives "2/2 files converted".
    ConvertingMsg = TprocessDlg::ConvertingTip;
    ConvertedMsg = QStringLiteral(" files converted");
}

void ConversionTest::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    // The default destination is "out", which tests read through out().
    QVERIFY(QDir().mkpath(FDir->filePath(QStringLiteral("out"))));
    FWindow = std::make_unique<FakeConvertWindow>();
    FWindow->options.DestFolder = FDir->filePath(QStringLiteral("out"));
    // Shown so the progress panel's isVisible checks reflect whether the controller showed or hid
    // it.
    FWindow->show();
    FDriver = std::make_unique<ModalDialogDriver>();
}

void ConversionTest::cleanup()
{
    // The window goes first, so anything shown while it is destroyed is counted before the
    // driver's unexpected texts are checked.
    FWindow.reset();
    if (FDriver)
        QVERIFY2(FDriver->unexpectedTexts().isEmpty(), qPrintable(FDriver->unexpectedTexts().join(u'|')));
    FDriver.reset();
}

QString ConversionTest::pdf(const QString& relative, int pageCount)
{
    const QString path = FDir->filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!fixture::writeNumberedPdf(local(path), pageCount))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void ConversionTest::addRow(const QString& path, const QString& pages, int total)
{
    FWindow->rows << TConvertRow{path, pages, QString::number(total)};
}

void ConversionTest::convertAndWait()
{
    // Returns once the worker has started, so the busy flag is then polled until the batch and its
    // summary are done.
    FWindow->controller->img_convertClick();
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->controller->IsBusy(), ConversionTimeout);
}

void ConversionTest::batchIntoDestinationFolder()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    addRow(pdf(QStringLiteral("in/b.pdf"), 3), QStringLiteral("2-3"), 3);
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    // Clicked directly rather than through convertAndWait so the state during conversion can be
    // checked right after the click returns.
    FWindow->controller->img_convertClick();
    QVERIFY(!FWindow->controlsEnabled);
    QVERIFY(FWindow->progress->IsConvertMode());
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->controller->IsBusy(), ConversionTimeout);

    // Two rows, both converted, plus the " files converted" suffix set in initTestCase.
    QCOMPARE(seen.line, QStringLiteral("2/2 files converted"));
    QVERIFY(seen.full);
    QVERIFY(FWindow->controlsEnabled);
    QVERIFY(!FWindow->progress->isVisible());
    // One gauge step per converted file.
    QCOMPARE(FWindow->progress->sg_progress->value(), 2);
    QVERIFY(contents(out("a.txt")).contains("Page 2"));
    const QByteArray b = contents(out("b.txt"));
    // Selection "2-3" of the three-page b.pdf must leave page 1 out.
    QVERIFY(b.contains("Page 2") && b.contains("Page 3") && !b.contains("Page 1"));
    // The destination folder enters the recent list once.
    QCOMPARE(FWindow->mru, QStringList{FWindow->options.DestFolder});
    QCOMPARE(FWindow->lastConvertFolder, FWindow->options.DestFolder);
    // Answering btn_no must not open the folder, and the unchecked box keeps alwaysShow on.
    QCOMPARE(FWindow->openDirClicks, 0);
    QVERIFY(FWindow->alwaysShow);
}

void ConversionTest::saveInSameFolderGivesShortSummary()
{
    const QString source = pdf(QStringLiteral("docs/report.pdf"));
    addRow(source);
    FWindow->options.SaveInSameFolder = true;
    // Cleared to show the destination is not needed when saving beside the source; the output
    // lands in docs next to report.pdf.
    FWindow->options.DestFolder.clear();
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    QCOMPARE(seen.line, QStringLiteral("1/1 files converted"));
    QVERIFY(!seen.full);
    QVERIFY(QFileInfo::exists(FDir->filePath(QStringLiteral("docs/report.txt"))));
}

void ConversionTest::emptyListStartsNothing()
{
    // With no rows, one FileListEmptyMsg box is the whole reaction: no progress, no busy state,
    // controls stay on.
    FDriver->answerMessageBox(QMessageBox::Yes);
    FWindow->controller->img_convertClick();
    QCOMPARE(FDriver->answeredTexts(), QStringList{QStringLiteral("FileListEmptyMsg")});
    QVERIFY(!FWindow->controller->IsBusy());
    QVERIFY(!FWindow->progress->isVisible());
    QVERIFY(FWindow->controlsEnabled);
}

void ConversionTest::failedChecksStartNothing_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<bool>("pagesValid");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("message");
    // Four failed checks: a blank folder, a missing folder declined with No, a folder path running
    // through an existing file, and a rejected page selection.
    QTest::newRow("blank folder") << "   " << true << QMessageBox::Yes << "SpecifiedFolderEmptyMsg";
    QTest::newRow("missing folder, no") << "missing/deeper" << true << QMessageBox::No << "DestFolderNotEACMsg";
    QTest::newRow("folder is a file") << "in/a.pdf/sub" << true << QMessageBox::Yes << "DestFolderNotEACMsg";
    QTest::newRow("invalid selection") << "out" << false << QMessageBox::Ok << "InvalidRangeMsg";
}

void ConversionTest::failedChecksStartNothing()
{
    QFETCH(QString, dest);
    QFETCH(bool, pagesValid);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, message);
    addRow(pdf(QStringLiteral("in/a.pdf")));
    // A blank dest stays blank instead of being joined to the temporary path, which would make it
    // non-blank.
    FWindow->options.DestFolder = dest.trimmed().isEmpty() ? dest : FDir->filePath(dest);
    FWindow->pagesValid = pagesValid;
    FDriver->answerMessageBox(answer);
    // Creating a folder under a file fails and says so.
    if (dest.startsWith(QStringLiteral("in/a.pdf")))
        FDriver->answerMessageBox(QMessageBox::Ok);

    FWindow->controller->img_convertClick();

    QCOMPARE(FDriver->answeredTexts().value(0), message);
    if (dest.startsWith(QStringLiteral("in/a.pdf")))
        QCOMPARE(FDriver->answeredTexts().value(1), QStringLiteral("FailToCreateFolder"));
    // Every queued answer must have been used, so each expected box really appeared.
    QCOMPARE(FDriver->pendingCount(), 0);
    QVERIFY(!FWindow->controller->IsBusy());
    QVERIFY(!FWindow->progress->isVisible());
    // A failed check must not add the folder to the recent list, and "missing" must not be created
    // after a No.
    QVERIFY(FWindow->mru.isEmpty());
    QVERIFY(!QFileInfo::exists(FDir->filePath(QStringLiteral("missing"))));
}

void ConversionTest::missingFolderIsCreatedOnYes()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    // Trailing slash and two missing levels; Yes must create both and write a.txt inside.
    FWindow->options.DestFolder = FDir->filePath(QStringLiteral("new/deeper/"));
    FDriver->answerMessageBox(QMessageBox::Yes);
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    QCOMPARE(FDriver->answeredTexts().value(0), QStringLiteral("DestFolderNotEACMsg"));
    QVERIFY(QFileInfo::exists(FDir->filePath(QStringLiteral("new/deeper/a.txt"))));
    QCOMPARE(seen.line, QStringLiteral("1/1 files converted"));
}

void ConversionTest::collisionRenamedThroughTheDialog()
{
    // Both sources are named report, so both map to out/report.txt and the second row raises the
    // same-name dialog.
    addRow(pdf(QStringLiteral("one/report.pdf")));
    addRow(pdf(QStringLiteral("two/report.pdf"), 3), AllPagesSelection, 3);
    QString shownName;
    bool applyToAllOffered = false;
    FDriver->enqueue([&](QWidget* dialog) {
        auto* sameName = qobject_cast<TSameNameMsgDlg*>(dialog);
        QVERIFY(sameName);
        shownName = sameName->lbl_fileName->text();
        applyToAllOffered = sameName->cb_applytoall->isVisible() && !sameName->cb_applytoall->isChecked();
        sameName->btn_Rename->click();
    });
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    // The label breaks the path with line breaks and "..." marks, which are stripped before
    // comparing with the full path.
    QCOMPARE(shownName.remove(QStringLiteral("\r\n")).remove(QStringLiteral("...")), out("report.txt"));
    QVERIFY(applyToAllOffered);
    QVERIFY(contents(out("report.txt")).contains("Page 2"));
    // Rename gives the second, three-page source report_1.txt, so its content holds page 3.
    QVERIFY(contents(out("report_1.txt")).contains("Page 3"));
    QCOMPARE(seen.line, QStringLiteral("2/2 files converted"));
}

void ConversionTest::cancelInSameNameDialogConvertsNothing()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    addRow(pdf(QStringLiteral("in/b.pdf")));
    addRow(pdf(QStringLiteral("in/c.pdf")));
    // An existing b.txt makes the second row collide; Cancel there ends the build before the
    // worker starts.
    QVERIFY(fixture::writeBytes(local(out("b.txt")), "kept"));
    FDriver->clickButton(QStringLiteral("btn_Cancel"));
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    // Cancel converts none of the three, not even a.pdf, which came before the collision, and
    // leaves the short summary.
    QCOMPARE(seen.line, QStringLiteral("0/3 files converted"));
    QVERIFY(!seen.full);
    QVERIFY(!QFileInfo::exists(out("a.txt")));
    QCOMPARE(contents(out("b.txt")), QByteArray("kept"));
}

void ConversionTest::clickDuringBuildStartsNoSecondConversion()
{
    // gone.pdf is never written, so building the job asks the missing-source question first.
    addRow(FDir->filePath(QStringLiteral("in/gone.pdf")));
    addRow(pdf(QStringLiteral("in/a.pdf")));
    // The click arrives while the missing-source question is open.
    FDriver->enqueue([this](QWidget* box) {
        FWindow->controller->img_convertClick();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();
    // Gives a second conversion, had the nested click started one, time to show a dialog before
    // the lists are checked.
    QTest::qWait(200);

    // Only the missing-source box and one summary were answered, so the click made while the box
    // was open opened nothing.
    QCOMPARE(FDriver->answeredTexts(), (QStringList{QStringLiteral("SourceFileNotExistMsg"), Summary}));
    QCOMPARE(seen.line, QStringLiteral("1/2 files converted"));
    // A missing source takes no step: the gauge ends short of its maximum.
    QCOMPARE(FWindow->progress->sg_progress->value(), 1);
}

void ConversionTest::cancelDuringBuildConvertsNothing()
{
    addRow(FDir->filePath(QStringLiteral("in/gone.pdf")));
    addRow(pdf(QStringLiteral("in/a.pdf")));
    // a.txt exists, so a.pdf would collide; its content must survive because the worker starts
    // nothing after the stop.
    QVERIFY(fixture::writeBytes(local(out("a.txt")), "kept"));
    // While the missing-source question is open the user also cancels the
    // conversion and confirms; the build goes on, the worker starts nothing.
    FDriver->enqueue([this](QWidget* box) {
        FWindow->progress->btn_cancel->click();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    // Queued in the order the dialogs are expected: stop question, then the same-name dialog for
    // a.txt, then the summary.
    FDriver->answerMessageBox(QMessageBox::Yes);
    FDriver->clickButton(QStringLiteral("btn_Overwrite"));
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    QCOMPARE(FDriver->answeredTexts().mid(0, 2), (QStringList{QStringLiteral("SourceFileNotExistMsg"),
                                                              QStringLiteral("Are you sure you want to stop converting?")}));
    QCOMPARE(seen.line, QStringLiteral("0/2 files converted"));
    QCOMPARE(contents(out("a.txt")), QByteArray("kept"));
}

void ConversionTest::noOnTheStopQuestionContinues()
{
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), 600), AllPagesSelection, 600);
    QStringList outputsWhileAsked;
    int stepsWhileAsked = -1;
    int stepsAfterWaiting = -1;
    FDriver->enqueue([&](QWidget* box) {
        // Outputs finished or in progress (under a hidden temporary name).
        const auto existing = [this] {
            return QDir(FDir->filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
        };
        outputsWhileAsked = existing();
        stepsWhileAsked = FWindow->progress->sg_progress->value();
        // While the user decides, no step lands and no further file starts
        // (the one in progress may finish and take its name).
        QTest::qWait(400);
        stepsAfterWaiting = FWindow->progress->sg_progress->value();
        QCOMPARE(existing().size(), outputsWhileAsked.size());
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    FWindow->controller->img_convertClick();
    // Waits until any output file, hidden ones included, exists, so cancel is clicked with the
    // worker under way.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(FDir->filePath(QStringLiteral("out"))).isEmpty(QDir::Files | QDir::Hidden),
                             ConversionTimeout);
    FWindow->progress->btn_cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->controller->IsBusy(), ConversionTimeout);

    QCOMPARE(FDriver->answeredTexts().value(0), QStringLiteral("Are you sure you want to stop converting?"));
    // The wait inside the stop question added no gauge step; after No the whole batch finishes,
    // 3/3, with 3.txt complete up to page 600.
    QCOMPARE(stepsAfterWaiting, stepsWhileAsked);
    QCOMPARE(seen.line, QStringLiteral("3/3 files converted"));
    QVERIFY(contents(out("3.txt")).contains("Page 600"));
}

void ConversionTest::yesOnTheStopQuestionStopsTheBatch()
{
    constexpr int pages = 1500;
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), pages), AllPagesSelection, pages);
    FDriver->answerMessageBox(QMessageBox::Yes);
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no"));

    FWindow->controller->img_convertClick();
    // More than 64 bytes in 1.txt means the worker has written into the first output.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out("1.txt")).size() > 64, ConversionTimeout);
    FWindow->progress->btn_cancel->click();
    // Yes hides the progress panel at once, before the worker has actually stopped.
    QVERIFY(!FWindow->progress->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->controller->IsBusy(), ConversionTimeout);

    QCOMPARE(FDriver->answeredTexts().value(0), QStringLiteral("Are you sure you want to stop converting?"));
    // The summary must report the controller's own count, which stays below two; 3.txt is never
    // written.
    const int converted = FWindow->controller->ConvertParam().ConvertNum;
    QVERIFY(converted < 2);
    QCOMPARE(seen.line, QString::number(converted) + QStringLiteral("/3 files converted"));
    QVERIFY(!QFileInfo::exists(out("3.txt")));
    QVERIFY(contents(out("1.txt")).contains("Page 1"));
    // After a confirmed stop the cancel flag reads 1.
    QCOMPARE(ConvertCancelFlagValue(), 1);
}

void ConversionTest::summaryYesOpensTheFolder()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_yes"));
    convertAndWait();
    // btn_yes opens the output folder once and leaves summaries switched on.
    QCOMPARE(FWindow->openDirClicks, 1);
    QVERIFY(FWindow->alwaysShow);
}

void ConversionTest::dontShowAgainSwitchesSummariesOff()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    SummarySeen seen;
    FDriver->enqueue(answerSummary(seen, "btn_no", true));
    convertAndWait();
    QVERIFY(!FWindow->alwaysShow);

    // The next conversion ends without a summary; its output is replaced.
    FDriver->clickButton(QStringLiteral("btn_Overwrite"));
    convertAndWait();
    // Two answers: the first run's summary and the same-name dialog; the second run shows no
    // summary.
    QCOMPARE(FDriver->answeredTexts().size(), 2);
    QVERIFY(FWindow->controlsEnabled);
}

void ConversionTest::closingDuringConversionWaitsForTheWorker()
{
    constexpr int pages = 1500;
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), pages), AllPagesSelection, pages);

    FWindow->controller->img_convertClick();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out("1.txt")).size() > 64, ConversionTimeout);
    // close() is refused while the worker runs, and the window stays visible.
    QVERIFY(!FWindow->close());
    QVERIFY(FWindow->isVisible());
    // The window closes itself once the worker has finished; no summary.
    QTRY_VERIFY_WITH_TIMEOUT(!FWindow->isVisible(), ConversionTimeout);
    QVERIFY(!FWindow->controller->IsBusy());
    FWindow.reset();

    // The rest of the batch was not converted, and no box, summary included, was answered.
    QVERIFY(!QFileInfo::exists(out("3.txt")));
    QVERIFY(FDriver->answeredTexts().isEmpty());
}

void ConversionTest::destroyingDuringConversionStopsTheWorker()
{
    // As when the program ends without closing the window first.
    constexpr int pages = 1500;
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), pages), AllPagesSelection, pages);

    FWindow->controller->img_convertClick();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out("1.txt")).size() > 64, ConversionTimeout);
    // Destroying the window mid-batch must return with the worker stopped; 3.txt is never written.
    FWindow.reset();

    QVERIFY(!QFileInfo::exists(out("3.txt")));
    // Lets any queued event post a dialog before checking that none was answered.
    QTest::qWait(50);
    QVERIFY(FDriver->answeredTexts().isEmpty());
}

QTEST_MAIN(ConversionTest)
#include "tst_conversion.moc"
