/*
 * GUI tests of a conversion run driven through FakeConvertWindow. Each test writes PDFs into its
 * own temporary folder, adds rows, queues on a ModalDialogDriver, in order, the answers for the
 * modal boxes it expects, calls convert, and then polls until the controller is no longer busy.
 * The results are read from the output files, the progress gauge, the window's counters and the
 * summary recorded in a SummarySeen. initTestCase sets each message text to its key, so the
 * driver's list of answered texts shows which box came up. The last tests check the summary and
 * notice helpers directly with hand-made FileReports.
 */
#include "FakeConvertWindow.h"
#include "ModalDialogDriver.h"
#include "OutputNaming.h"
#include "PdfFixture.h"
#include "CompletionDialog.h"
#include "MessageTable.h"
#include "PageSelection.h"
#include "RunSummary.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// This is the upper limit for each QTRY wait, in milliseconds. The waits poll, so they return as
// soon as the condition holds.
constexpr int ConversionTimeout = 120000;

// This is the text the driver records when it answers the completion dialog.
const QString Summary = QStringLiteral("Conversion Completed");

std::string local(const QString& path)
{
    // The fixture writers take std::string paths, so the path is encoded in the local 8-bit
    // file-name encoding.
    return QFile::encodeName(path).toStdString();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that is missing or unreadable reads as empty, so contains() checks on it fail instead
    // of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the summary: records its line and form, then clicks a button.
struct SummarySeen
{
    // The text of lbl_info, for example "2/2 files converted".
    QString line;
    QString notices; // empty when the notice box is hidden
    // Set when both btn_yes and lbl_tip are visible, which is the long form of the summary.
    bool full = false;
};

ModalDialogDriver::Action answerSummary(SummarySeen& seen, const char* button, bool dontShowAgain = false)
{
    // seen is captured by reference, so it must outlive the run. Each test keeps it on its stack
    // until it has waited for the run to end.
    return [&seen, button, dontShowAgain](QWidget* dialog) {
        auto* summary = qobject_cast<CompletionDialog*>(dialog);
        // Any other dialog is rejected, so a box the test did not expect cannot block it.
        if (!summary) {
            qobject_cast<QDialog*>(dialog)->reject();
            return;
        }
        seen.line = summary->lbl_info->text();
        if (!summary->txt_notices->isHidden())
            seen.notices = summary->txt_notices->toPlainText();
        seen.full = summary->btn_yes->isVisible() && summary->lbl_tip->isVisible();
        // The box is set to dontShowAgain. Checking it turns later summaries off, as
        // dontShowAgainSwitchesSummariesOff checks.
        summary->cb_alwysShow->setChecked(dontShowAgain);
        // The button is looked up by its object name, such as "btn_no" or "btn_yes".
        summary->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
}

} // namespace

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
    void closingDuringConversionAsksFirst();
    void summaryLines_data();
    void summaryLines();
    void noticeLines_data();
    void noticeLines();
    void filesWithoutTextAreNamed_data();
    void filesWithoutTextAreNamed();
    void destroyingDuringConversionStopsTheWorker();

private:
    QString pdf(const QString& relative, int pageCount = 2);
    void addRow(const QString& path, const PageSelection& pages = PageSelection::allPages(), int total = 2);
    void convertAndWait();
    QString out(const QString& name) const { return m_dir->filePath(QStringLiteral("out/") + name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeConvertWindow> m_window;
    std::unique_ptr<ModalDialogDriver> m_driver;
};

void ConversionTest::initTestCase()
{
    // Message texts name their keys, so the answered boxes say which it was.
    for (const MessageTableEntry& entry : kMessageTable)
        *entry.text = QString::fromLatin1(entry.key);
    // The summary and notice formats get readable texts, because lines such as "1/2 files
    // converted, 1 skipped" are compared word for word.
    ConvertingMsg = QStringLiteral("Converting...");
    ConvertedMsg = QStringLiteral(" files converted");
    SkippedCountMsg = QStringLiteral(", %1 skipped");
    RunCancelledMsg = QStringLiteral(", cancelled");
    FailedPagesMsg = QStringLiteral("%1: %2 pages could not be read (%3)");
    NoTextFoundMsg = QStringLiteral("%1: no text found");
    NoTextLayerMsg = QStringLiteral("%1: no text layer; OCR off");
}

void ConversionTest::init()
{
    // Each test gets a fresh folder, and its "out" subfolder is the default destination.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("out"))));
    m_window = std::make_unique<FakeConvertWindow>();
    m_window->request.outputFolder = m_dir->filePath(QStringLiteral("out"));
    m_window->show();
    m_driver = std::make_unique<ModalDialogDriver>();
}

void ConversionTest::cleanup()
{
    // The window is destroyed before the driver is checked, so a box raised while the controller
    // shuts down still counts as unexpected.
    m_window.reset();
    if (m_driver)
        QVERIFY2(m_driver->unexpectedTexts().isEmpty(), qPrintable(m_driver->unexpectedTexts().join(u'|')));
    m_driver.reset();
}

QString ConversionTest::pdf(const QString& relative, int pageCount)
{
    const QString path = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The helper returns a path, so it cannot use QVERIFY. qFatal ends the whole run instead. Each
    // page of the output text carries "Page N".
    if (!fixture::writeNumberedPdf(local(path), pageCount))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void ConversionTest::addRow(const QString& path, const PageSelection& pages, int total)
{
    m_window->addRow(path, pages, total);
}

void ConversionTest::convertAndWait()
{
    m_window->convert();
    // This helper is for runs that need no action while they are going on.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->controller->isBusy(), ConversionTimeout);
}

void ConversionTest::batchIntoDestinationFolder()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    // b.pdf has 3 pages and only 2-3 are selected, so its text must lack "Page 1".
    addRow(pdf(QStringLiteral("in/b.pdf"), 3), PageSelection::pageList(QStringLiteral("2-3")), 3);
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    m_window->convert();
    // Right after convert() the run is under way: the controls are off and the progress dialog is
    // in convert mode.
    QVERIFY(!m_window->controlsEnabled);
    QVERIFY(m_window->progress->isConvertMode());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->controller->isBusy(), ConversionTimeout);

    QCOMPARE(seen.line, QStringLiteral("2/2 files converted"));
    QVERIFY(seen.full);
    QVERIFY(m_window->controlsEnabled);
    QVERIFY(!m_window->progress->isVisible());
    // The gauge takes one step per converted file, so two files give 2.
    QCOMPARE(m_window->progress->sg_progress->value(), 2);
    QVERIFY(contents(out("a.txt")).contains("Page 2"));
    const QByteArray b = contents(out("b.txt"));
    QVERIFY(b.contains("Page 2") && b.contains("Page 3") && !b.contains("Page 1"));
    // The destination went into the MRU list once, when the run started.
    QCOMPARE(m_window->mru, QStringList{m_window->request.outputFolder});
    QCOMPARE(m_window->openDirClicks, 0);
    QVERIFY(m_window->controller->showsSummary());
}

void ConversionTest::saveInSameFolderGivesShortSummary()
{
    const QString source = pdf(QStringLiteral("docs/report.pdf"));
    addRow(source);
    // With outputs beside their sources, the cleared output folder is never checked and report.txt
    // is written into docs.
    m_window->request.besideSources = true;
    m_window->request.outputFolder.clear();
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    QCOMPARE(seen.line, QStringLiteral("1/1 files converted"));
    // A run that saves beside its sources gets the short summary, without the yes button and the
    // tip.
    QVERIFY(!seen.full);
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("docs/report.txt"))));
}

void ConversionTest::emptyListStartsNothing()
{
    // The empty-list box is shown with a Yes button, and answering it is all that happens.
    m_driver->answerMessageBox(QMessageBox::Yes);
    m_window->convert();
    QCOMPARE(m_driver->answeredTexts(), QStringList{QStringLiteral("FileListEmptyMsg")});
    QVERIFY(!m_window->controller->isBusy());
    QVERIFY(!m_window->progress->isVisible());
    QVERIFY(m_window->controlsEnabled);
}

void ConversionTest::failedChecksStartNothing_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<bool>("pagesValid");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("message");
    // "   " is kept as it is, because it trims to empty. Every other dest becomes a path inside
    // the temporary folder.
    QTest::newRow("blank folder") << "   " << true << QMessageBox::Yes << "SpecifiedFolderEmptyMsg";
    // Answering No declines to create the missing folder, so "missing" must not exist afterwards.
    QTest::newRow("missing folder, no") << "missing/deeper" << true << QMessageBox::No << "DestFolderNotEACMsg";
    // Answering Yes tries to create a folder under a file, which fails. That raises
    // FailToCreateFolder, which is answered with Ok.
    QTest::newRow("folder is a file") << "in/a.pdf/sub" << true << QMessageBox::Yes << "DestFolderNotEACMsg";
    // With a valid destination the only failing check is the page selection.
    QTest::newRow("invalid selection") << "out" << false << QMessageBox::Ok << "InvalidRangeMsg";
}

void ConversionTest::failedChecksStartNothing()
{
    QFETCH(QString, dest);
    QFETCH(bool, pagesValid);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, message);
    addRow(pdf(QStringLiteral("in/a.pdf")));
    m_window->request.outputFolder = dest.trimmed().isEmpty() ? dest : m_dir->filePath(dest);
    m_window->pagesValid = pagesValid;
    m_driver->answerMessageBox(answer);
    // Creating a folder under a file fails and says so.
    if (dest.startsWith(QStringLiteral("in/a.pdf")))
        m_driver->answerMessageBox(QMessageBox::Ok);

    m_window->convert();

    QCOMPARE(m_driver->answeredTexts().value(0), message);
    if (dest.startsWith(QStringLiteral("in/a.pdf")))
        QCOMPARE(m_driver->answeredTexts().value(1), QStringLiteral("FailToCreateFolder"));
    // Every queued answer was used, so no box the test planned for was skipped.
    QCOMPARE(m_driver->pendingCount(), 0);
    QVERIFY(!m_window->controller->isBusy());
    QVERIFY(!m_window->progress->isVisible());
    QVERIFY(m_window->mru.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("missing"))));
}

void ConversionTest::missingFolderIsCreatedOnYes()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    // The trailing slash and both missing levels are accepted, and after Yes the whole path is
    // created.
    m_window->request.outputFolder = m_dir->filePath(QStringLiteral("new/deeper/"));
    m_driver->answerMessageBox(QMessageBox::Yes);
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    QCOMPARE(m_driver->answeredTexts().value(0), QStringLiteral("DestFolderNotEACMsg"));
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("new/deeper/a.txt"))));
    QCOMPARE(seen.line, QStringLiteral("1/1 files converted"));
}

void ConversionTest::collisionRenamedThroughTheDialog()
{
    // Both sources are named report.pdf and share one destination, so they map to the same
    // report.txt.
    addRow(pdf(QStringLiteral("one/report.pdf")));
    addRow(pdf(QStringLiteral("two/report.pdf"), 3), PageSelection::allPages(), 3);
    QString shownName;
    bool applyToAllOffered = false;
    m_driver->enqueue([&](QWidget* dialog) {
        auto* sameName = qobject_cast<SameNameDialog*>(dialog);
        QVERIFY(sameName);
        shownName = sameName->lbl_fileName->text();
        // "Apply to all" is offered unchecked, which is the state in which one answer covers only
        // this file.
        applyToAllOffered = sameName->cb_applytoall->isVisible() && !sameName->cb_applytoall->isChecked();
        sameName->btn_Rename->click();
    });
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    // The label may wrap the path with line breaks and shorten it with "...". Both are removed
    // before comparing it with the full path.
    QCOMPARE(shownName.remove(QStringLiteral("\r\n")).remove(QStringLiteral("...")), out("report.txt"));
    QVERIFY(applyToAllOffered);
    QVERIFY(contents(out("report.txt")).contains("Page 2"));
    // The renamed output gets the suffix _1. Only the second source has 3 pages, so "Page 3" shows
    // which file it is.
    QVERIFY(contents(out("report_1.txt")).contains("Page 3"));
    QCOMPARE(seen.line, QStringLiteral("2/2 files converted"));
}

void ConversionTest::cancelInSameNameDialogConvertsNothing()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    addRow(pdf(QStringLiteral("in/b.pdf")));
    addRow(pdf(QStringLiteral("in/c.pdf")));
    // A b.txt that already exists causes the same-name question at the second file. Cancel there
    // ends the run.
    QVERIFY(fixture::writeBytes(local(out("b.txt")), "kept"));
    m_driver->clickButton(QStringLiteral("btn_Cancel"));
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    QCOMPARE(seen.line, QStringLiteral("0/3 files converted, cancelled"));
    QVERIFY(!seen.full);
    // a.txt is absent even though a.pdf comes first, so no file was converted before the question
    // was answered.
    QVERIFY(!QFileInfo::exists(out("a.txt")));
    QCOMPARE(contents(out("b.txt")), QByteArray("kept"));
}

void ConversionTest::clickDuringBuildStartsNoSecondConversion()
{
    // gone.pdf is never written, so the run stops to ask about a missing source.
    addRow(m_dir->filePath(QStringLiteral("in/gone.pdf")));
    addRow(pdf(QStringLiteral("in/a.pdf")));
    // The click arrives while the missing-source question is open.
    m_driver->enqueue([this](QWidget* box) {
        // This click lands while the run is busy, so convert() returns. The answered texts show no
        // boxes from a second run.
        m_window->convert();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();
    // The extra wait gives any late box from a second run time to appear.
    QTest::qWait(200);

    QCOMPARE(m_driver->answeredTexts(), (QStringList{QStringLiteral("SourceFileNotExistMsg"), Summary}));
    // The missing file counts as skipped, not as failed.
    QCOMPARE(seen.line, QStringLiteral("1/2 files converted, 1 skipped"));
    // A missing source takes no step: the gauge ends short of its maximum.
    QCOMPARE(m_window->progress->sg_progress->value(), 1);
}

void ConversionTest::cancelDuringBuildConvertsNothing()
{
    addRow(m_dir->filePath(QStringLiteral("in/gone.pdf")));
    addRow(pdf(QStringLiteral("in/a.pdf")));
    QVERIFY(fixture::writeBytes(local(out("a.txt")), "kept"));
    // While the missing-source question is open the user also cancels the
    // conversion and confirms; the build goes on, the worker starts nothing.
    m_driver->enqueue([this](QWidget* box) {
        // The cancel click raises the stop question inside this answer. The driver answers that
        // question with the Yes queued next.
        m_window->progress->btn_cancel->click();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    m_driver->answerMessageBox(QMessageBox::Yes);
    // The same-name question for a.txt still comes during the build and gets Overwrite, yet a.txt
    // keeps its old contents.
    m_driver->clickButton(QStringLiteral("btn_Overwrite"));
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    convertAndWait();

    // Only the first two answered texts are checked, which come from the missing-source box and
    // the stop question.
    QCOMPARE(m_driver->answeredTexts().mid(0, 2), (QStringList{QStringLiteral("SourceFileNotExistMsg"),
                                                              QStringLiteral("Are you sure you want to stop converting?")}));
    QCOMPARE(seen.line, QStringLiteral("0/2 files converted, 1 skipped, cancelled"));
    QCOMPARE(contents(out("a.txt")), QByteArray("kept"));
}

void ConversionTest::noOnTheStopQuestionContinues()
{
    // At 600 pages per file the run lasts long enough to click cancel in the middle of it.
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), 600), PageSelection::allPages(), 600);
    QStringList outputsWhileAsked;
    int stepsWhileAsked = -1;
    int stepsAfterWaiting = -1;
    m_driver->enqueue([&](QWidget* box) {
        // Outputs finished or in progress (under a hidden temporary name).
        const auto existing = [this] {
            // QDir::Hidden is included so that a file still in progress under its hidden temporary
            // name is counted too.
            return QDir(m_dir->filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
        };
        outputsWhileAsked = existing();
        stepsWhileAsked = m_window->progress->sg_progress->value();
        // While the user decides, no step lands and no further file starts
        // (the one in progress may finish and take its name).
        QTest::qWait(400);
        stepsAfterWaiting = m_window->progress->sg_progress->value();
        QCOMPARE(existing().size(), outputsWhileAsked.size());
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    m_window->convert();
    // Cancel is clicked only once some output, finished or temporary, exists.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(m_dir->filePath(QStringLiteral("out"))).isEmpty(QDir::Files | QDir::Hidden),
                             ConversionTimeout);
    m_window->progress->btn_cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->controller->isBusy(), ConversionTimeout);

    QCOMPARE(m_driver->answeredTexts().value(0), QStringLiteral("Are you sure you want to stop converting?"));
    QCOMPARE(stepsAfterWaiting, stepsWhileAsked);
    // Answering No lets the whole batch finish.
    QCOMPARE(seen.line, QStringLiteral("3/3 files converted"));
    // The last file is complete, down to its last page.
    QVERIFY(contents(out("3.txt")).contains("Page 600"));
}

void ConversionTest::yesOnTheStopQuestionStopsTheBatch()
{
    // Enough pages that the second file cannot be done before the click.
    constexpr int pages = 6000;
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), pages), PageSelection::allPages(), pages);
    m_driver->answerMessageBox(QMessageBox::Yes);
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));

    m_window->convert();
    // More than 64 bytes in 1.txt means the first file is well under way.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out("1.txt")).size() > 64, ConversionTimeout);
    m_window->progress->btn_cancel->click();
    // The dialog hides at once, because the stop question is answered before click() returns.
    QVERIFY(!m_window->progress->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->controller->isBusy(), ConversionTimeout);

    QCOMPARE(m_driver->answeredTexts().value(0), QStringLiteral("Are you sure you want to stop converting?"));
    const int converted = m_window->lastConverted;
    // Across 6000-page files at most the first one can be done.
    QVERIFY(converted < 2);
    // The cancelled summary reports the count that finished handed to the window.
    QCOMPARE(seen.line, QString::number(converted) + QStringLiteral("/3 files converted, cancelled"));
    QVERIFY(!QFileInfo::exists(out("3.txt")));
    // The file the stop interrupted leaves no partial text behind.
    if (converted == 0)
        QVERIFY(!QFileInfo::exists(out("1.txt")));
}

void ConversionTest::summaryYesOpensTheFolder()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_yes"));
    convertAndWait();
    QCOMPARE(m_window->openDirClicks, 1);
    QVERIFY(m_window->controller->showsSummary());
}

void ConversionTest::dontShowAgainSwitchesSummariesOff()
{
    addRow(pdf(QStringLiteral("in/a.pdf")));
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no", true));
    convertAndWait();
    QVERIFY(!m_window->controller->showsSummary());

    // The next conversion ends without a summary; its output is replaced.
    m_driver->clickButton(QStringLiteral("btn_Overwrite"));
    convertAndWait();
    QCOMPARE(m_driver->answeredTexts().size(), 2);
    QVERIFY(m_window->controlsEnabled);
}

void ConversionTest::closingDuringConversionAsksFirst()
{
    constexpr int pages = 1500;
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), pages), PageSelection::allPages(), pages);

    m_window->convert();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out("1.txt")).size() > 64, ConversionTimeout);
    // No: the run goes on and the window stays.
    m_driver->answerMessageBox(QMessageBox::No);
    // close() returns false because closeEvent ignored the event.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->controller->isBusy());
    // Yes: the window closes itself once the worker has stopped; no summary.
    m_driver->answerMessageBox(QMessageBox::Yes);
    // The Yes answer is again ignored for now. The finished handler closes the window later.
    QVERIFY(!m_window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), ConversionTimeout);
    QVERIFY(!m_window->controller->isBusy());
    // The window is destroyed before the output folder is scanned.
    m_window.reset();

    const QString question = QStringLiteral("Are you sure you want to stop converting?");
    QCOMPARE(m_driver->answeredTexts(), QStringList({question, question}));
    QVERIFY(!QFileInfo::exists(out("3.txt")));
    // Only whole texts are left: no partial or temporary file.
    const QStringList left = QDir(m_dir->filePath(QStringLiteral("out")))
                                 .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // Any file left in the folder must be a whole 1.txt or 2.txt.
    for (const QString& name : left)
        QVERIFY2(name == "1.txt" || name == "2.txt", qPrintable(name));
}

void ConversionTest::destroyingDuringConversionStopsTheWorker()
{
    // As when the program ends without closing the window first.
    constexpr int pages = 1500;
    for (const char* name : {"in/1.pdf", "in/2.pdf", "in/3.pdf"})
        addRow(pdf(QString::fromLatin1(name), pages), PageSelection::allPages(), pages);

    m_window->convert();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out("1.txt")).size() > 64, ConversionTimeout);
    // Destroying the window in the middle of a run also destroys its controller. No 3.txt and no
    // box may follow.
    m_window.reset();

    QVERIFY(!QFileInfo::exists(out("3.txt")));
    // This short wait lets any late box or write show up before the checks.
    QTest::qWait(50);
    QVERIFY(m_driver->answeredTexts().isEmpty());
}

// Needed so a list of reports can serve as a QTest data column.
Q_DECLARE_METATYPE(std::vector<FileReport>)

namespace {

// By default a report has no failed pages, no reason and no pages without text.
FileReport reportOf(const QString& source, FileOutcome outcome, int failedPages = 0, const QString& reason = {},
                    int textlessPages = 0)
{
    FileReport report;
    report.source = source;
    report.outcome = outcome;
    report.failedPages = failedPages;
    report.reason = reason;
    report.textlessPages = textlessPages;
    return report;
}

} // namespace

void ConversionTest::summaryLines_data()
{
    QTest::addColumn<std::vector<FileReport>>("reports");
    // total counts every file in the run. skippedBefore counts those left out before it started,
    // which have no report.
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("skippedBefore");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("line");

    const FileReport done = reportOf("/in/a.pdf", FileOutcome::Converted);
    QTest::newRow("all converted") << std::vector<FileReport>{done, done} << 2 << 0 << false
                                   << "2/2 files converted";
    // CannotOpen counts as neither converted nor skipped, so only "1/2" appears.
    QTest::newRow("one failed") << std::vector<FileReport>{done, reportOf("/in/b.pdf", FileOutcome::CannotOpen)}
                                << 2 << 0 << false << "1/2 files converted";
    QTest::newRow("taken name skipped by the runner")
        << std::vector<FileReport>{done, reportOf("/in/b.pdf", FileOutcome::SkippedExisting)} << 2 << 0 << false
        << "1/2 files converted, 1 skipped";
    // One report out of a total of 3 with 2 left out beforehand gives "1/3" and "2 skipped".
    QTest::newRow("left out before the run") << std::vector<FileReport>{done} << 3 << 2 << false
                                             << "1/3 files converted, 2 skipped";
    QTest::newRow("cancelled") << std::vector<FileReport>{done, reportOf("/in/b.pdf", FileOutcome::NotStarted)}
                               << 2 << 0 << true << "1/2 files converted, cancelled";
}

void ConversionTest::summaryLines()
{
    QFETCH(std::vector<FileReport>, reports);
    QFETCH(int, total);
    QFETCH(int, skippedBefore);
    QFETCH(bool, cancelled);
    QFETCH(QString, line);
    QCOMPARE(runSummaryLine(tallyRun(reports, total, skippedBefore, cancelled)), line);
}

void ConversionTest::noticeLines_data()
{
    QTest::addColumn<std::vector<FileReport>>("reports");
    QTest::addColumn<bool>("recognising");
    QTest::addColumn<QStringList>("lines");

    // A plain converted file gives no notice line.
    QTest::newRow("nothing to say") << std::vector<FileReport>{reportOf("/in/a.pdf", FileOutcome::Converted)}
                                    << true << QStringList{};
    // The line uses the file's base name, the failed page count and the reason, filled into
    // FailedPagesMsg.
    QTest::newRow("unread pages with their reason")
        << std::vector<FileReport>{reportOf("/in/a.pdf", FileOutcome::Converted, 3, "damaged stream")} << true
        << QStringList{"a.pdf: 3 pages could not be read (damaged stream)"};
    // Two pages without text give "no text found" when recognition is on and "no text layer; OCR
    // off" when it is off.
    QTest::newRow("no text, recognition on")
        << std::vector<FileReport>{reportOf("/in/scan.pdf", FileOutcome::Converted, 0, {}, 2)} << true
        << QStringList{"scan.pdf: no text found"};
    QTest::newRow("no text, recognition off")
        << std::vector<FileReport>{reportOf("/in/scan.pdf", FileOutcome::Converted, 0, {}, 2)} << false
        << QStringList{"scan.pdf: no text layer; OCR off"};
    // A file name containing %1 and %2 comes through literally, with no later argument filling it
    // in.
    QTest::newRow("a placeholder in a name stays")
        << std::vector<FileReport>{reportOf("/in/%2 %1.pdf", FileOutcome::Converted, 1, "x")} << true
        << QStringList{"%2 %1.pdf: 1 pages could not be read (x)"};
}

void ConversionTest::noticeLines()
{
    QFETCH(std::vector<FileReport>, reports);
    QFETCH(bool, recognising);
    QFETCH(QStringList, lines);
    QCOMPARE(runNoticeLines(reports, recognising), lines);
}

void ConversionTest::filesWithoutTextAreNamed_data()
{
    QTest::addColumn<bool>("recognising");
    QTest::addColumn<QString>("notice");

    QTest::newRow("recognition off") << false << "scan.pdf: no text layer; OCR off";
    QTest::newRow("recognition on") << true << "";
}

// Real pages through the converter (and Tesseract when recognition is on):
// a scan has text missing unless it is recognised, and a blank page never
// has any missing.
void ConversionTest::filesWithoutTextAreNamed()
{
    QFETCH(bool, recognising);
    QFETCH(QString, notice);
    addRow(pdf(QStringLiteral("in/a.pdf")));
    const QString blank = m_dir->filePath(QStringLiteral("in/blank.pdf"));
    fixture::PdfSpec drawing;
    // blank.pdf has one page of text and one empty page. An empty page must not get the file
    // named.
    drawing.pages = {{"Some text"}, {}};
    QVERIFY(fixture::writePdf(local(blank), drawing));
    addRow(blank);
    const QString scan = m_dir->filePath(QStringLiteral("in/scan.pdf"));
    fixture::ScanSpec scanned;
    scanned.shown.pages = {{"Seven brown owls nest in the old barn."}};
    QVERIFY(fixture::writeScannedPdf(local(scan), scanned));
    addRow(scan);
    for (ConversionJob& row : m_window->rows)
        row.recognition = {recognising ? RecognitionMode::Auto : RecognitionMode::Never, {}};
    m_window->controller->setRecognisesText(recognising);
    SummarySeen seen;
    m_driver->enqueue(answerSummary(seen, "btn_no"));
    convertAndWait();
    QCOMPARE(seen.line, QStringLiteral("3/3 files converted"));
    // The scan is named only when recognition is off. When it is on, the scan yields text and the
    // notice box stays hidden.
    QCOMPARE(seen.notices, notice);
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(ConversionTest)
#include "tst_conversion.moc"
