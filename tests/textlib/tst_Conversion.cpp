// The getText algorithm run against a scripted engine: the order
// of engine calls, result codes, per-page failures, the cancel flag, and the
// release of everything acquired.
#include "Conversion.h"
#include "ExpectedText.h"
#include "FakeEngine.h"
#include "ModuleFolder.h"
#include "OptionText.h"
#include "PdfFixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <limits>

using nvpdf::ConversionRequest;

// Lets paragraphRunsOnAcrossPages_data carry a whole vector of ranges in one column.
Q_DECLARE_METATYPE(std::vector<PageRange>)

namespace {

bool exists(const std::string &path)
{
    struct stat st {};
    // stat follows links, and any failure, not only a missing name, counts as absent.
    return stat(path.c_str(), &st) == 0;
}

// Converts to a QStringList so the call log can be compared as one list.
QStringList toQt(const std::vector<std::string> &calls)
{
    QStringList list;
    for (const std::string &c : calls)
        list << QString::fromStdString(c);
    return list;
}

} // namespace

class TestConversion : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Names a file holding placeholder bytes; the fake engine only logs this path and never opens
    // it.
    std::string pdf_;
    std::string m_txt;

    // The request points into ranges and into the member strings, so all must outlive the call;
    // convertDocument writes clamped or swapped bounds back through r.ranges into the caller's
    // vector.
    ConversionRequest request(std::vector<PageRange> &ranges) const
    {
        ConversionRequest r;
        r.pdfPath = pdf_.c_str();
        r.txtPath = m_txt.c_str();
        r.ranges = ranges.data();
        r.rangeCount = static_cast<std::int32_t>(ranges.size());
        return r;
    }
    QByteArray output() const { return QByteArray::fromStdString(fixture::readBytes(m_txt)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        pdf_ = (m_dir.path() + "/in.pdf").toStdString();
        // outputPathIsThePdf checks later that these bytes survive.
        QVERIFY(fixture::writeBytes(pdf_, "not read by the fake engine"));
    }
    void init()
    {
        // Reset before each test because some tests point m_txt elsewhere; unlinking means each
        // test starts with no output file.
        m_txt = (m_dir.path() + "/out.txt").toStdString();
        ::unlink(m_txt.c_str());
    }

    void engineCallOrder()
    {
        FakeScript script;
        script.pageCount = 3;
        FakeLog log;
        std::vector<PageRange> ranges{{2, 3}};
        ConversionRequest r = request(ranges);
        // Blanks and braces show that the open options are passed through unchanged.
        r.openOptions = "password={se cret}";
        r.libraryFolder = "/opt/norvane";
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
        const QString p = QString::fromStdString(pdf_);
        // The first open reads length:pages; then each page gets its own open with "tetml={} " in
        // front of the caller's options, one page-granularity process, the trailer request with
        // page 0, one xml fetch and a close. Ordinals 1 and 2 come from the fake's open counter.
        const QStringList want{
            "new",
            "set searchpath={{/opt/norvane/resource/cmap}}",
            "open " + p + " [password={se cret}]",
            "number 0 length:pages",
            "open " + p + " [tetml={} password={se cret}]",
            "process 1 2 granularity=page",
            "process 1 0 tetml={trailer}",
            "xml 1",
            "close 1",
            "open " + p + " [tetml={} password={se cret}]",
            "process 2 3 granularity=page",
            "process 2 0 tetml={trailer}",
            "xml 2",
            "close 2",
            "delete",
        };
        QCOMPARE(toQt(log.calls), want);
        // Zero proves the engine made by the factory was deleted before convertDocument returned.
        QCOMPARE(log.enginesAlive, 0);
        QCOMPARE(output(), expected::TextFile(false).bom().paragraph("Page 2").paragraph("Page 3").bytes());
    }

    void nullOptionsAndUnknownFolder()
    {
        FakeScript script;
        FakeLog log;
        std::vector<PageRange> ranges{{1, 1}};
        ConversionRequest r = request(ranges);
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
        // Index 1 is the first open because no "set" call is made without libraryFolder; index 3
        // is the first per-page open (new, open, number, open).
        QCOMPARE(log.calls.at(1), "open " + pdf_ + " [(null)]");   // no search path without a folder
        QCOMPARE(log.calls.at(3), "open " + pdf_ + " [tetml={} ]");  // trailing blank kept
    }

    void optionTexts()
    {
        QCOMPARE(nvpdf::searchPathOption("/usr/lib/norvane"), std::string("searchpath={{/usr/lib/norvane/resource/cmap}}"));
        // Braces and backslashes in the folder get a backslash in front; the blank is kept as it
        // is.
        QCOMPARE(nvpdf::searchPathOption("/a b/c}d{e\\f"),
                 std::string("searchpath={{/a b/c\\}d\\{e\\\\f/resource/cmap}}"));
        // Null and empty options give the same text, trailing blank included.
        QCOMPARE(nvpdf::perPageOpenOptions(nullptr), std::string("tetml={} "));
        QCOMPARE(nvpdf::perPageOpenOptions(""), std::string("tetml={} "));
        QCOMPARE(nvpdf::perPageOpenOptions("password={x\\}y}"), std::string("tetml={} password={x\\}y}"));
    }

    // Results 1 to 3 leave an existing output file as it was.
    void failuresBeforeTheFileLeaveItUntouched_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("noEngine");
        QTest::addColumn<bool>("openFails");
        QTest::addColumn<double>("pageCount");
        QTest::newRow("1: no engine handle (scripted)") << int(NVPDF_ENGINE_FAILED) << true << false << 1.0;
        QTest::newRow("2: open fails") << int(NVPDF_OPEN_FAILED) << false << true << 1.0;
        QTest::newRow("3: zero pages") << int(NVPDF_NO_PAGES) << false << false << 0.0;
        QTest::newRow("3: negative count") << int(NVPDF_NO_PAGES) << false << false << -1.0;
        // Any count that truncates to zero or below, or is NaN, means no pages.
        QTest::newRow("3: 0.9 truncates to 0") << int(NVPDF_NO_PAGES) << false << false << 0.9;
        QTest::newRow("3: NaN") << int(NVPDF_NO_PAGES) << false << false << std::nan("");
    }
    void failuresBeforeTheFileLeaveItUntouched()
    {
        QFETCH(int, result);
        QFETCH(bool, noEngine);
        QFETCH(bool, openFails);
        QFETCH(double, pageCount);
        QVERIFY(fixture::writeBytes(m_txt, "previous"));
        FakeScript script;
        script.pageCount = pageCount;
        if (openFails)
            script.failingOpens = {0};
        FakeLog log;
        std::vector<PageRange> ranges{{1, 1}};
        // A factory returning an empty pointer makes engine creation fail, so no FakeEngine ever
        // touches the log.
        auto factory = noEngine ? nvpdf::EngineFactory([] { return std::unique_ptr<nvpdf::TextEngine>(); })
                                : FakeEngine::factory(script, log);
        QCOMPARE(nvpdf::convertDocument(request(ranges), factory), result);
        // Failing before the output is opened leaves the earlier content byte for byte.
        QCOMPARE(fixture::readBytes(m_txt), std::string("previous"));
        QCOMPARE(log.enginesAlive, 0);
        QCOMPARE(log.openDocuments, 0);
    }

    void failuresBeforeTheFileCreateNoFile()
    {
        FakeScript script;
        // The first open of each new engine fails, so the conversion stops before any file is
        // created.
        script.failingOpens = {0};
        FakeLog log;
        std::vector<PageRange> ranges{{1, 1}};
        QCOMPARE(nvpdf::convertDocument(request(ranges), FakeEngine::factory(script, log)), NVPDF_OPEN_FAILED);
        QVERIFY(!exists(m_txt));
        ConversionRequest r = request(ranges);
        // A null pdfPath also ends in NVPDF_OPEN_FAILED and leaves no engine alive.
        r.pdfPath = nullptr;
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OPEN_FAILED);
        QCOMPARE(log.enginesAlive, 0);
    }

    void outputFolderMissing()
    {
        FakeScript script;
        FakeLog log;
        std::vector<PageRange> ranges{{1, 1}};
        // The folder does not exist; the call must not create it or any file in it.
        m_txt = (m_dir.path() + "/no/such/folder/out.txt").toStdString();
        QCOMPARE(nvpdf::convertDocument(request(ranges), FakeEngine::factory(script, log)), NVPDF_CREATE_FAILED);
        QVERIFY(!exists(m_txt));
        QCOMPARE(log.enginesAlive, 0);
        QCOMPARE(log.openDocuments, 0);
    }

    void outputPathIsThePdf()
    {
        FakeScript script;
        FakeLog log;
        std::vector<PageRange> ranges{{1, 1}};
        // The output name equals the input; the input's bytes must survive the refused call.
        m_txt = pdf_;
        QCOMPARE(nvpdf::convertDocument(request(ranges), FakeEngine::factory(script, log)), NVPDF_CREATE_FAILED);
        QCOMPARE(fixture::readBytes(pdf_), std::string("not read by the fake engine"));
    }

    void pageCountTruncatedTowardZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("count");
        // Worked values: 10.99 becomes 10 and -1.5 becomes -1 by truncation toward zero; 1e12 and
        // infinity clamp to INT_MAX, -1e12 to INT_MIN; NaN gives 0.
        QTest::newRow("10") << 10.0 << 10;
        QTest::newRow("10.99") << 10.99 << 10;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -1;
        QTest::newRow("huge") << 1e12 << INT_MAX;
        QTest::newRow("-huge") << -1e12 << INT_MIN;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << INT_MAX;
        QTest::newRow("NaN") << std::nan("") << 0;
    }
    void pageCountTruncatedTowardZero()
    {
        QFETCH(double, value);
        QFETCH(int, count);
        QCOMPARE(nvpdf::pageCountFrom(value), count);
    }

    void fractionalPageCountWalksTruncatedCount()
    {
        FakeScript script;
        // 2.7 truncates to 2 pages, so the range (1, 99) is clamped to (1, 2) and written back
        // into ranges.
        script.pageCount = 2.7;
        FakeLog log;
        std::vector<PageRange> ranges{{1, 99}};
        QCOMPARE(nvpdf::convertDocument(request(ranges), FakeEngine::factory(script, log)), NVPDF_OK);
        QCOMPARE(ranges[0].last, 2);
        QCOMPARE(output(), expected::TextFile(false).bom().paragraph("Page 1").paragraph("Page 2").bytes());
    }

    // With markers on, a failed per-page open leaves its marker and
    // empty line, then the engine's text, and the next marker follows on the
    // same line.
    void perPageOpenFailureWritesTheEngineText()
    {
        for (bool utf16 : {false, true}) {
            FakeScript script;
            script.pageCount = 3;
            // Open ordinals: 0 counts pages, 1 opens page 1, 2 opens page 2.
            script.failingOpens = {2};  // the second per-page open: page 2
            script.errorText = "Cannot open page document";
            FakeLog log;
            std::vector<PageRange> ranges{{1, 3}};
            ConversionRequest r = request(ranges);
            r.writePageMarker = true;
            r.utf16Output = utf16;
            // A failed per-page open counts as a failed page, not a failed call, so the result is
            // still NVPDF_OK.
            QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
            expected::TextFile want(utf16);
            want.bom().marker(1).paragraph("Page 1").marker(2).text("Cannot open page document").marker(3).paragraph(
                "Page 3");
            QCOMPARE(output(), want.bytes());
            // Zero shows that each per-page document that did open was counted down again.
            QCOMPARE(log.openDocuments, 0);
        }
    }

    // Pages that cannot be opened or read are counted, the first with the
    // engine's reason; the call still succeeds with the other pages.
    void failedPagesAreCounted_data()
    {
        QTest::addColumn<QList<int>>("failingOpens");
        QTest::addColumn<QList<int>>("failingPages");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("first");
        QTest::newRow("none") << QList<int>{} << QList<int>{} << 0 << 0;
        // Ordinal 2 is the per-page open of page 2, so page 2 is the only failure.
        QTest::newRow("per-page open of page 2") << QList<int>{2} << QList<int>{} << 1 << 2;
        QTest::newRow("pages 3 and 4 unreadable") << QList<int>{} << QList<int>{3, 4} << 2 << 3;
        // Ordinal 4 fails page 4's open and page 2 fails in processPage; two failures, and page 2
        // comes first.
        QTest::newRow("both kinds") << QList<int>{4} << QList<int>{2} << 2 << 2;
    }
    void failedPagesAreCounted()
    {
        QFETCH(QList<int>, failingOpens);
        QFETCH(QList<int>, failingPages);
        QFETCH(int, failed);
        QFETCH(int, first);
        FakeScript script;
        script.pageCount = 5;
        script.failingOpens = {failingOpens.begin(), failingOpens.end()};
        script.failingPages = {failingPages.begin(), failingPages.end()};
        script.errorText = "Cannot read that page";
        FakeLog log;
        std::vector<PageRange> ranges{{1, 5}};
        nvpdf::ConversionReport report;
        QCOMPARE(nvpdf::convertDocument(request(ranges), FakeEngine::factory(script, log), &report), NVPDF_OK);
        QCOMPARE(report.failedPages, failed);
        QCOMPARE(report.firstFailedPage, first);
        // The reason stays empty when no page failed.
        QCOMPARE(QString::fromStdString(report.reason), failed ? QString("Cannot read that page") : QString());
    }

    // TETML without any node: "NO XML Child!!!", the rest of that range is
    // skipped, the next range goes on.
    void noXmlChildAbandonsTheRange()
    {
        FakeScript script;
        script.pageCount = 10;
        // Page 2 gets a null XML pointer and page 8 an empty string; both end their range, so
        // pages 3, 4 and 9 are never converted, while range (10, 10) still runs.
        script.tetml[2] = std::nullopt;
        script.tetml[8] = std::string("");
        FakeLog log;
        std::vector<PageRange> ranges{{1, 4}, {6, 9}, {10, 10}};
        ConversionRequest r = request(ranges);
        r.writePageMarker = true;
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
        expected::TextFile want(false);
        want.bom().marker(1).paragraph("Page 1").marker(2).noContent();
        want.marker(6).paragraph("Page 6").marker(7).paragraph("Page 7").marker(8).noContent();
        want.marker(10).paragraph("Page 10");
        QCOMPARE(output(), want.bytes());
        QCOMPARE(log.openDocuments, 0);
    }

    void pagesWithoutTextGiveMarkersOnly()
    {
        FakeScript script;
        script.pageCount = 2;
        // Pages whose TETML has no paragraphs.
        script.tetml[1] = tetmlPage({});
        script.tetml[2] = tetmlPage({});
        FakeLog log;
        std::vector<PageRange> ranges{{1, 2}};
        ConversionRequest r = request(ranges);
        r.writePageMarker = true;
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
        QCOMPARE(output(), expected::TextFile(false).bom().marker(1).marker(2).bytes());
        r.writePageMarker = false;
        // The same request run again replaces the first output, so only the BOM remains.
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
        QCOMPARE(output(), expected::TextFile(false).bom().bytes());
    }

    void paragraphRunsOnAcrossPages_data()
    {
        QTest::addColumn<std::vector<PageRange>>("ranges");
        QTest::addColumn<bool>("markers");
        // Ordinal of a failing open, or -1.
        QTest::addColumn<int>("failingOpen");  // ordinal of a failing open, or -1
        QTest::addColumn<QByteArray>("expected");
        using expected::TextFile;
        // "A" runs on and page 2's "B" continues it, so the two join into "A B"; the page number
        // "1" and the header "Head" follow as their own paragraphs.
        const QByteArray joined = TextFile(false).bom().paragraphs({"A B", "1", "Head", "C"});
        QTest::newRow("one paragraph") << std::vector<PageRange>{{1, 3}} << false << -1 << joined;
        // Ranges that meet, (1, 1) then (2, 3), join just as one range does.
        QTest::newRow("ranges that meet") << std::vector<PageRange>{{1, 1}, {2, 3}} << false << -1 << joined;
        QTest::newRow("page markers") << std::vector<PageRange>{{1, 3}} << true << -1
                                      << TextFile(false).bom().marker(1).paragraphs({"A", "1"}).marker(2)
                                             .paragraphs({"Head", "B"}).marker(3).paragraph("C").bytes();
        // Page 1 after page 2 is not a continuation, so nothing joins.
        QTest::newRow("pages in reverse") << std::vector<PageRange>{{2, 2}, {1, 1}} << false << -1
                                          << TextFile(false).bom().paragraphs({"Head", "B", "A", "1"}).bytes();
        // Ordinal 2 is page 2's open; A stays alone, and the engine text stands where page 2 would
        // be.
        QTest::newRow("next page cannot be opened")
            << std::vector<PageRange>{{1, 3}} << false << 2
            << TextFile(false).bom().paragraphs({"A", "1"}).text("Fake engine error").paragraph("C").bytes();
    }
    // Page 1 ends with a paragraph that runs on and a page number; page 2
    // has a running header and then goes on with that paragraph.
    void paragraphRunsOnAcrossPages()
    {
        QFETCH(std::vector<PageRange>, ranges);
        QFETCH(bool, markers);
        QFETCH(int, failingOpen);
        QFETCH(QByteArray, expected);
        // Hand-written TETML using the runsOn and continues attributes on Para.
        const std::string head = "<?xml version=\"1.0\"?>\n<TET><Document><Pages><Page number=\"";
        const std::string tail = "</Content></Page></Pages></Document></TET>\n";
        FakeScript script;
        script.pageCount = 3;
        script.tetml[1] = head + "1\"><Content><Para runsOn=\"true\"><Text>A</Text></Para><Para><Text>1</Text></Para>" + tail;
        script.tetml[2] = head + "2\"><Content><Para><Text>Head</Text></Para><Para continues=\"blank\"><Text>B</Text></Para>" + tail;
        script.tetml[3] = head + "3\"><Content><Para><Text>C</Text></Para>" + tail;
        if (failingOpen >= 0)
            script.failingOpens.insert(failingOpen);
        FakeLog log;
        ConversionRequest r = request(ranges);
        r.writePageMarker = markers;
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
        QCOMPARE(output(), expected);
    }

    // A cancelled call discards what it wrote and leaves an earlier file.
    void cancelKeepsThePreviousFile()
    {
        for (bool utf16 : {false, true}) {
            FakeScript script;
            script.pageCount = 5;
            FakeLog log;
            // The flag is set before the call, so conversion stops at the first page it reads the
            // flag for.
            const std::int32_t cancel = 1;
            std::vector<PageRange> ranges{{1, 5}};
            ConversionRequest r = request(ranges);
            r.cancelFlag = &cancel;
            r.utf16Output = utf16;
            QVERIFY(fixture::writeBytes(m_txt, "previous"));
            QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_CANCELLED);
            // The cancelled output is discarded and the earlier file is left, in both encodings.
            QCOMPARE(output(), QByteArray("previous"));
            QCOMPARE(log.enginesAlive, 0);
            QCOMPARE(log.openDocuments, 0);
        }
    }

    // The flag is read for every page number of (12, 15) although none is in
    // the document, and not at all for the skipped (12, 12): the engine sets
    // it while converting page 1.
    void cancelFlagReadPerPageNumber_data()
    {
        QTest::addColumn<int>("secondFirst");
        QTest::addColumn<int>("secondLast");
        QTest::addColumn<int>("result");
        // Page 1 sets the flag; the second range then decides the result.
        QTest::newRow("(12,15) reads the flag") << 12 << 15 << int(NVPDF_CANCELLED);
        QTest::newRow("(12,12) is skipped") << 12 << 12 << int(NVPDF_OK);
        // (3, 3) lies inside the ten pages, so reading the flag there cancels.
        QTest::newRow("(3,3) reads the flag") << 3 << 3 << int(NVPDF_CANCELLED);
    }
    void cancelFlagReadPerPageNumber()
    {
        QFETCH(int, secondFirst);
        QFETCH(int, secondLast);
        QFETCH(int, result);
        std::int32_t cancel = 0;
        FakeScript script;
        script.pageCount = 10;
        // Sets the flag while page 1 is processed, the first processPage with a real page number.
        script.onProcessPage = [&cancel](int) { __atomic_store_n(&cancel, 1, __ATOMIC_RELEASE); };
        FakeLog log;
        std::vector<PageRange> ranges{{1, 1}, {secondFirst, secondLast}};
        ConversionRequest r = request(ranges);
        r.cancelFlag = &cancel;
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), result);
        if (result == NVPDF_CANCELLED)
            QVERIFY(!exists(m_txt));
        else
            QCOMPARE(output(), expected::TextFile(false).bom().paragraph("Page 1").bytes());
        // log.cancelFlag holds the pointer last passed to setCancelFlag.
        QCOMPARE(log.cancelFlag, &cancel);  // also watched inside a page
    }

    void rangeCountZeroNeverReadsTheFlag()
    {
        FakeScript script;
        FakeLog log;
        const std::int32_t cancel = 1;
        std::vector<PageRange> ranges;
        ConversionRequest r = request(ranges);
        r.cancelFlag = &cancel;
        QCOMPARE(nvpdf::convertDocument(r, FakeEngine::factory(script, log)), NVPDF_OK);
        // With no ranges the output holds only the BOM.
        QCOMPARE(output(), expected::TextFile(false).bom().bytes());
        QCOMPARE(log.calls.size(), std::size_t(4));  // new, open, number, delete
    }

    void cancelReadHelper()
    {
        // A null pointer means not cancelled; any non-zero value, such as 7, means cancelled.
        QVERIFY(!nvpdf::cancelRequested(nullptr));
        std::int32_t flag = 0;
        QVERIFY(!nvpdf::cancelRequested(&flag));
        flag = 7;
        QVERIFY(nvpdf::cancelRequested(&flag));
    }

    // dladdr finds the binary holding an address: here the test program.
    void moduleFolder()
    {
        QCOMPARE(QString::fromStdString(nvpdf::moduleFolderOf(reinterpret_cast<const void *>(&nvpdf::moduleFolderOf))),
                 QCoreApplication::applicationDirPath());
        // A null address gives an empty folder.
        QCOMPARE(nvpdf::moduleFolderOf(nullptr), std::string());
    }
};

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_Conversion.moc"
