// getText end to end: libnvpdf.so over the real engine, with PDFs made by
// the fixture maker.
#include "ExpectedText.h"
#include "HostilePdf.h"
#include "PdfFixture.h"
#include "RangeTable.h"
#include "nvpdf.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <limits>
#include <cstring>
#include <thread>
#include <vector>

namespace {

bool exists(const std::string &path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}


// Names in folder beside the given ones: leftovers of a conversion.
QStringList strayFiles(const QString &folder, const QStringList &expected)
{
    // Hidden and system entries are listed too, so leftover dot-named temporary files also count
    // as strays.
    QStringList stray = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : expected)
        stray.removeAll(name);
    return stray;
}

// A small tmpfs mounted for the lifetime of the object; mounted() is false
// where the machine does not let this process mount.
class SmallTmpfs {
public:
    SmallTmpfs(const std::string &folder, const char *size) : m_folder(folder)
    {
        // mount runs only if mkdir created the folder; without the privilege to mount, m_mounted
        // stays false.
        m_mounted = ::mkdir(folder.c_str(), 0700) == 0
                    && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    }
    ~SmallTmpfs()
    {
        // Only a tmpfs this object mounted is unmounted.
        if (m_mounted)
            ::umount(m_folder.c_str());
    }
    // Copies are deleted because a copy would unmount the same folder a second time.
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;
    bool mounted() const { return m_mounted; }

private:
    std::string m_folder;
    bool m_mounted = false;
};

// One inner vector per page and one string per paragraph, as helloWorldExample shows for {"Hello",
// "World"}.
fixture::PdfSpec pdfOf(std::vector<std::vector<std::string>> pages)
{
    fixture::PdfSpec pdf;
    pdf.pages = std::move(pages);
    return pdf;
}

// "Page a" ... "Page b" as paragraphs, each optionally after its marker.
expected::TextFile numberedPages(bool utf16, bool markers, int from, int to)
{
    // With from greater than to, only the BOM is written, as ranges_data expects for ranges
    // outside the document.
    expected::TextFile file(utf16);
    file.bom();
    for (int p = from; p <= to; ++p) {
        if (markers)
            file.marker(p);
        file.paragraph("Page " + QString::number(p));
    }
    return file;
}

} // namespace

class TestGetText : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::string m_hello, m_numbered10, m_numbered12, m_emptyPages, m_longParagraph;
    std::string m_aes, m_rc4, m_oddPassword;
    std::string m_missing, m_zeroBytes, m_notPdf, m_headerOnly, m_truncated, m_noPages;
    std::string m_txt;
    // Passed when a test gives no flag, so getText always gets a readable flag that stays zero.
    const std::int32_t m_noCancel = 0;

    std::string path(const std::string &name) const { return m_dir.path().toStdString() + "/" + name; }

    std::int32_t convert(const std::string &pdf, std::vector<PageRange> &ranges, const char *options = nullptr,
                         bool markers = false, bool utf16 = false, const std::int32_t *cancel = nullptr,
                         const std::string *txt = nullptr)
    {
        // txt lets a call write to another name without changing m_txt, which output() reads.
        return getText(pdf.c_str(), (txt ? *txt : m_txt).c_str(), ranges.data(),
                       static_cast<std::int32_t>(ranges.size()), options, cancel ? cancel : &m_noCancel, 0, "",
                       markers ? 1 : 0, utf16 ? 1 : 0);
    }
    QByteArray output() const { return QByteArray::fromStdString(fixture::readBytes(m_txt)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_hello = path("hello.pdf");
        QVERIFY(fixture::writePdf(m_hello, pdfOf({{"Hello", "World"}})));
        m_numbered10 = path("numbered10.pdf");
        // Numbered PDFs hold "Page N" as the only paragraph of page N, as numberedPages expects.
        QVERIFY(fixture::writeNumberedPdf(m_numbered10, 10));
        m_numbered12 = path("numbered12.pdf");
        QVERIFY(fixture::writeNumberedPdf(m_numbered12, 12));
        m_emptyPages = path("empty-pages.pdf");
        QVERIFY(fixture::writePdf(m_emptyPages, pdfOf({{}, {}, {}})));
        m_longParagraph = path("long.pdf");
        QVERIFY(fixture::writePdf(m_longParagraph,
                                  pdfOf({{"The quick brown fox jumps over the lazy dog and keeps running through the "
                                     "field until the evening comes and the light fades over the distant hills.",
                                     "Second paragraph."}})));

        fixture::PdfSpec locked = pdfOf({{"Locked text"}});
        locked.encryption = fixture::Encryption::Aes256;
        locked.userPassword = "secret";
        m_aes = path("aes256.pdf");
        QVERIFY(fixture::writePdf(m_aes, locked));
        locked.encryption = fixture::Encryption::Rc4_128;
        m_rc4 = path("rc4.pdf");
        QVERIFY(fixture::writePdf(m_rc4, locked));
        locked.encryption = fixture::Encryption::Aes256;
        // A user password with a blank, a brace and a backslash, to test how the option list
        // quotes it.
        locked.userPassword = "pa ss}w\\rd";
        m_oddPassword = path("odd-password.pdf");
        QVERIFY(fixture::writePdf(m_oddPassword, locked));

        m_missing = path("missing.pdf");
        m_zeroBytes = path("zero.pdf");
        QVERIFY(fixture::writeBytes(m_zeroBytes, ""));
        m_notPdf = path("not.pdf");
        QVERIFY(fixture::writeBytes(m_notPdf, "This is a plain text file, not a PDF.\n"));
        m_headerOnly = path("header-only.pdf");
        QVERIFY(fixture::writeBytes(m_headerOnly, "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"));
        const std::string whole = fixture::readBytes(m_hello);
        m_truncated = path("truncated.pdf");
        // The first third of a valid PDF.
        QVERIFY(fixture::writeBytes(m_truncated, whole.substr(0, whole.size() / 3)));
        m_noPages = path("no-pages.pdf");
        // A hand-written PDF whose page tree has no kids and /Count 0.
        QVERIFY(fixture::writeBytes(m_noPages, "%PDF-1.4\n"
                                              "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                              "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                                              "trailer << /Root 1 0 R /Size 3 >>\n%%EOF\n"));
    }

    void init()
    {
        m_txt = path("out.txt");
        ::unlink(m_txt.c_str());
    }

    // The example, byte for byte.
    void helloWorldExample_data()
    {
        const QByteArray hyphens(61, '-');
        // 61 hyphens on each side of "page N".
        const QByteArray marker = hyphens + "page 1" + hyphens;
        const QByteArray markerUtf16 = expected::utf16le(QString::fromLatin1(marker));
        const QByteArray end8("\r\n\r\n");
        // CR LF CR LF in UTF-16LE: each marker and paragraph is followed by an empty line.
        const QByteArray end16("\r\0\n\0\r\0\n\0", 8);
        QTest::addColumn<bool>("markers");
        QTest::addColumn<bool>("utf16");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8, markers") << true << false
                                        << QByteArray("\xEF\xBB\xBF") + marker + end8 + "Hello" + end8 + "World" + end8;
        QTest::newRow("UTF-8, no markers") << false << false << QByteArray("\xEF\xBB\xBF") + "Hello" + end8 + "World" + end8;
        QTest::newRow("UTF-16, markers") << true << true
                                         << QByteArray("\xFF\xFE") + markerUtf16 + end16
                                                + QByteArray("H\0e\0l\0l\0o\0", 10) + end16
                                                + QByteArray("W\0o\0r\0l\0d\0", 10) + end16;
        QTest::newRow("UTF-16, no markers") << false << true
                                            << QByteArray("\xFF\xFE") + QByteArray("H\0e\0l\0l\0o\0", 10) + end16
                                                   + QByteArray("W\0o\0r\0l\0d\0", 10) + end16;
    }
    void helloWorldExample()
    {
        QFETCH(bool, markers);
        QFETCH(bool, utf16);
        QFETCH(QByteArray, bytes);
        std::vector<PageRange> ranges{{1, 1}};
        QCOMPARE(convert(m_hello, ranges, nullptr, markers, utf16), NVPDF_OK);
        QCOMPARE(output(), bytes);
    }

    void markerWidthFromPage10()
    {
        for (bool utf16 : {false, true}) {
            std::vector<PageRange> ranges{{9, 12}};
            QCOMPARE(convert(m_numbered12, ranges, nullptr, true, utf16), NVPDF_OK);
            QCOMPARE(output(), numberedPages(utf16, true, 9, 12).bytes());
        }
        std::vector<PageRange> ranges{{9, 10}};
        QCOMPARE(convert(m_numbered12, ranges, nullptr, true, false), NVPDF_OK);
        const QList<QByteArray> lines = output().mid(3).split('\n');
        QCOMPARE(lines.at(0).size(), 128 + 1);  // 61 + "page 9" + 61, then CR
        // 61 + 7 ("page 10") + 61 = 129 characters, then CR.
        QCOMPARE(lines.at(4).size(), 129 + 1);  // one more digit for page 10
    }

    // Edge cases on a 10-page document; the cancel flag is set
    // where the call must not read it.
    void ranges_data()
    {
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<int>("cancel");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<Ranges>("after");
        // A reversed range is swapped, converted as 3 to 7, and written back as (3, 7).
        QTest::newRow("(7,3)") << Ranges{{7, 3}} << 0 << int(NVPDF_OK) << 3 << 7 << Ranges{{3, 7}};
        // The last page is clamped to the ten pages and written back.
        QTest::newRow("(2,99)") << Ranges{{2, 99}} << 0 << int(NVPDF_OK) << 2 << 10 << Ranges{{2, 10}};
        // Outside the document: only the BOM is written (from 1 to 0) and the range is left as
        // given.
        QTest::newRow("(12,12)") << Ranges{{12, 12}} << 0 << int(NVPDF_OK) << 1 << 0 << Ranges{{12, 12}};
        QTest::newRow("(12,12), flag set: skipped, never read")
            << Ranges{{12, 12}} << 1 << int(NVPDF_OK) << 1 << 0 << Ranges{{12, 12}};
        QTest::newRow("(12,15)") << Ranges{{12, 15}} << 0 << int(NVPDF_OK) << 1 << 0 << Ranges{{12, 15}};
        QTest::newRow("(12,15), flag set: read per page number")
            << Ranges{{12, 15}} << 1 << int(NVPDF_CANCELLED) << 1 << 0 << Ranges{{12, 15}};
        QTest::newRow("rangeCount 0, flag set: never read") << Ranges{} << 1 << int(NVPDF_OK) << 1 << 0 << Ranges{};
        QTest::newRow("flag set before the call") << Ranges{{1, 10}} << 1 << int(NVPDF_CANCELLED) << 1 << 0
                                                  << Ranges{{1, 10}};
    }
    void ranges()
    {
        QFETCH(Ranges, ranges);
        QFETCH(int, cancel);
        QFETCH(int, result);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(Ranges, after);
        for (bool utf16 : {false, true}) {
            std::vector<PageRange> array = toRanges(ranges);
            // Each row fixes the flag for the whole call: either never set or set from the start.
            const std::int32_t flag = cancel;
            QCOMPARE(convert(m_numbered10, array, nullptr, false, utf16, &flag), result);
            if (result == NVPDF_CANCELLED)
                QVERIFY(!exists(m_txt));
            else
                QCOMPARE(output(), numberedPages(utf16, false, from, to).bytes());
            // The caller's array must show the corrected bounds, or the unchanged ones.
            QCOMPARE(fromRanges(array), after);
        }
    }

    void severalRangesInArrayOrder()
    {
        // Ranges run in array order; (2, 1) is swapped, so pages 9, 10, 1, 2 follow one another.
        std::vector<PageRange> ranges{{9, 10}, {2, 1}};
        QCOMPARE(convert(m_numbered10, ranges, nullptr, true), NVPDF_OK);
        expected::TextFile want(false);
        want.bom().marker(9).paragraph("Page 9").marker(10).paragraph("Page 10");
        want.marker(1).paragraph("Page 1").marker(2).paragraph("Page 2");
        QCOMPARE(output(), want.bytes());
    }

    void pagesWithoutText()
    {
        std::vector<PageRange> ranges{{1, 3}};
        QCOMPARE(convert(m_emptyPages, ranges, nullptr, true), NVPDF_OK);
        QCOMPARE(output(), expected::TextFile(false).bom().marker(1).marker(2).marker(3).bytes());
        // With markers off, pages without text leave only the BOM.
        QCOMPARE(convert(m_emptyPages, ranges), NVPDF_OK);
        QCOMPARE(output(), expected::TextFile(false).bom().bytes());
    }

    // A paragraph wrapped over several lines comes out on one line.
    void wrappedParagraphOnOneLine()
    {
        std::vector<PageRange> ranges{{1, 1}};
        QCOMPARE(convert(m_longParagraph, ranges), NVPDF_OK);
        expected::TextFile want(false);
        want.bom()
            .paragraph("The quick brown fox jumps over the lazy dog and keeps running through the field until the "
                       "evening comes and the light fades over the distant hills.")
            .paragraph("Second paragraph.");
        QCOMPARE(output(), want.bytes());
    }

    // Inputs the engine cannot open: result 2, no output file, no crash.
    void unreadableInputs_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("zero-byte file") << "zero";
        QTest::newRow("not a PDF") << "notpdf";
        QTest::newRow("PDF header only") << "header";
        QTest::newRow("encrypted, no password") << "aes";
    }
    void unreadableInputs()
    {
        QFETCH(QString, which);
        const std::map<QString, std::string> files{{"missing", m_missing}, {"zero", m_zeroBytes}, {"notpdf", m_notPdf},
                                                   {"header", m_headerOnly}, {"aes", m_aes}};
        std::vector<PageRange> ranges{{1, 1}};
        QCOMPARE(convert(files.at(which), ranges), NVPDF_OPEN_FAILED);
        QVERIFY(!exists(m_txt));
        // An existing output file is not touched.
        QVERIFY(fixture::writeBytes(m_txt, "previous"));
        // The second run starts with a file in place, to check that it is left unchanged.
        QCOMPARE(convert(files.at(which), ranges), NVPDF_OPEN_FAILED);
        QCOMPARE(fixture::readBytes(m_txt), std::string("previous"));
    }

    void pdfPathNull()
    {
        std::vector<PageRange> ranges{{1, 1}};
        // A null pdfPath gives NVPDF_OPEN_FAILED and creates no output.
        QCOMPARE(getText(nullptr, m_txt.c_str(), ranges.data(), 1, nullptr, &m_noCancel, 0, nullptr, 0, 0),
                 NVPDF_OPEN_FAILED);
        QVERIFY(!exists(m_txt));
    }

    // Truncated PDFs. Without its cross-reference table and trailer the file
    // is repaired and converts in full; cut inside an object, the engine
    // cannot open it (result 2, like mutool). At any cut: no crash, a known
    // code, no stray file.
    void truncatedPdf()
    {
        const std::string whole = fixture::readBytes(m_hello);
        // Cutting just after the newline before the last "xref" drops the cross-reference table
        // and the trailer but keeps every object.
        const std::size_t xref = whole.rfind("\nxref");
        QVERIFY(xref != std::string::npos);
        const std::string noTrailer = path("no-trailer.pdf");
        QVERIFY(fixture::writeBytes(noTrailer, whole.substr(0, xref + 1)));
        std::vector<PageRange> ranges{{1, 1}};
        QCOMPARE(convert(noTrailer, ranges), NVPDF_OK);
        QCOMPARE(output(), expected::TextFile(false).bom().paragraphs({"Hello", "World"}).bytes());

        const std::size_t pageObject = whole.find("/Type/Page/");
        QVERIFY(pageObject != std::string::npos);
        const std::string cutInObject = path("cut-in-object.pdf");
        // 20 bytes past "/Type/Page/" ends the file inside the page object.
        QVERIFY(fixture::writeBytes(cutInObject, whole.substr(0, pageObject + 20)));
        ::unlink(m_txt.c_str());
        QCOMPARE(convert(cutInObject, ranges), NVPDF_OPEN_FAILED);
        QVERIFY(!exists(m_txt));

        // Cuts at every 37th byte from 0 on; each must give one of three known codes, and any
        // output must start with the UTF-8 BOM.
        for (std::size_t cut = 0; cut < whole.size(); cut += 37) {
            QVERIFY(fixture::writeBytes(m_truncated, whole.substr(0, cut)));
            ::unlink(m_txt.c_str());
            // Asks for five pages of a one-page file, so cuts that still open run into clamping
            // too.
            std::vector<PageRange> all{{1, 5}};
            const std::int32_t result = convert(m_truncated, all, nullptr, true);
            QVERIFY2(result == NVPDF_OK || result == NVPDF_OPEN_FAILED || result == NVPDF_NO_PAGES,
                     qPrintable(QString("cut at %1 gives %2").arg(cut).arg(result)));
            if (result == NVPDF_OK)
                QVERIFY(output().startsWith("\xEF\xBB\xBF"));
            else
                QVERIFY(!exists(m_txt));
        }
    }

    // Only the pages the page tree really holds are walked, whatever its
    // /Count claims and however it refers back to itself.
    void pageTreeDecidesThePageCount_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::newRow("/Count 1000000") << "1000000";
        QTest::newRow("/Count 2147483647") << "2147483647";
        QTest::newRow("/Count 99999999999") << "99999999999";
        QTest::newRow("kids hold the tree itself") << "self";
    }
    void pageTreeDecidesThePageCount()
    {
        QFETCH(QString, tree);
        const std::string pdf = path("tree.pdf");
        QVERIFY(tree == "self" ? fixture::writeSelfReferencingTreePdf(pdf)
                               : fixture::writeClaimedCountPdf(pdf, tree.toLongLong()));
        // The largest int32 last page, so only the real page tree limits the walk.
        std::vector<PageRange> ranges{{1, std::numeric_limits<std::int32_t>::max()}};
        NvpdfReport report{};
        // Markers on and UTF-8 output; NVPDF_REPLACE_EXISTING lets the call replace the file.
        QCOMPARE(getTextReport(pdf.c_str(), m_txt.c_str(), ranges.data(), 1, nullptr, &m_noCancel,
                               NVPDF_REPLACE_EXISTING, &report, 1, 0),
                 NVPDF_OK);
        // One page with "Hello", whatever /Count or the self-reference claims.
        QCOMPARE(output(), expected::TextFile(false).bom().marker(1).paragraph("Hello").bytes());
        QCOMPARE(report.failedPages, 0);
    }

    // A page over the memory or time limit is a failed page with its
    // reason; the pages after it are converted as usual.
    void hostilePageFailsAndTheRestGoesOn_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("reason");
        // A second, not less: the plain page after it must fit in the limit
        // on a loaded machine under the sanitizers.
        QTest::newRow("forms drawing forms, 4^20 draws") << "fan-out" << QByteArray("pagetimeout=1")
                                                         << "took longer than the limit of 1 s";
        QTest::newRow("a million saved graphics states") << "q-flood" << QByteArray("maxmemory=48M")
                                                         << "needs more memory than the limit of 48 MiB";
    }
    void hostilePageFailsAndTheRestGoesOn()
    {
        QFETCH(QString, attack);
        QFETCH(QByteArray, options);
        QFETCH(QString, reason);
        const std::string pdf = path(attack.toStdString() + ".pdf");
        QVERIFY(attack == "fan-out" ? fixture::writeFormFanOutPdf(pdf, 20, 4)
                                    : fixture::writeStateFloodPdf(pdf, 1000000));
        std::vector<PageRange> ranges{{1, 2}};
        NvpdfReport report{};
        QCOMPARE(getTextReport(pdf.c_str(), m_txt.c_str(), ranges.data(), 1, options.constData(), &m_noCancel,
                               NVPDF_REPLACE_EXISTING, &report, 1, 0),
                 NVPDF_OK);
        // Exactly one page fails, and it is page 1.
        QCOMPARE(report.failedPages, 1);
        QCOMPARE(report.firstFailedPage, 1);
        QVERIFY2(QString(report.reason).contains(reason), report.reason);
        // Page 1 leaves only its marker; page 2 is converted after it.
        QCOMPARE(output(), expected::TextFile(false).bom().marker(1).marker(2).paragraph("Page 2").bytes());
    }

    void malformedLimitsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("options");
        // Each row breaks one limit option; the call refuses it before opening the output.
        QTest::newRow("memory without digits") << QByteArray("maxmemory=lots");
        QTest::newRow("memory with an unknown unit") << QByteArray("maxmemory=2T");
        QTest::newRow("memory beyond 64 bits") << QByteArray("maxmemory=99999999999999999999");
        QTest::newRow("negative time") << QByteArray("pagetimeout=-1");
        QTest::newRow("time with a unit") << QByteArray("pagetimeout=5s");
    }
    void malformedLimitsAreRefused()
    {
        QFETCH(QByteArray, options);
        std::vector<PageRange> ranges{{1, 1}};
        NvpdfReport report{};
        QCOMPARE(getTextReport(m_hello.c_str(), m_txt.c_str(), ranges.data(), 1, options.constData(), &m_noCancel,
                               NVPDF_REPLACE_EXISTING, &report, 0, 0),
                 NVPDF_OPEN_FAILED);
        // The reason names the rejected key, the text before '=', for example "maxmemory".
        QVERIFY2(QString(report.reason).contains(options.left(options.indexOf('='))), report.reason);
        QVERIFY(!exists(m_txt));
    }

    // Every failure comes with the reason a caller can show.
    void failureReasons_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("txt");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "out.txt" << int(NVPDF_OPEN_FAILED) << "No such file or directory";
        QTest::newRow("not a PDF") << "notpdf" << "out.txt" << int(NVPDF_OPEN_FAILED) << "is not a PDF document";
        QTest::newRow("no password") << "aes" << "out.txt" << int(NVPDF_OPEN_FAILED) << "password is required";
        QTest::newRow("no pages") << "nopages" << "out.txt" << int(NVPDF_NO_PAGES) << "has no pages";
        QTest::newRow("output folder missing") << "hello" << "no/such/out.txt" << int(NVPDF_CREATE_FAILED)
                                               << "Cannot create a file in the output folder";
    }
    void failureReasons()
    {
        QFETCH(QString, which);
        QFETCH(QString, txt);
        QFETCH(int, result);
        QFETCH(QString, reason);
        const std::map<QString, std::string> files{
            {"missing", m_missing}, {"notpdf", m_notPdf}, {"aes", m_aes}, {"nopages", m_noPages}, {"hello", m_hello}};
        // txt is relative to the temporary folder, so "no/such/out.txt" has a missing folder.
        const std::string out = path(txt.toStdString());
        std::vector<PageRange> ranges{{1, 1}};
        NvpdfReport report{};
        QCOMPARE(getTextReport(files.at(which).c_str(), out.c_str(), ranges.data(), 1, nullptr, &m_noCancel,
                               NVPDF_REPLACE_EXISTING, &report, 0, 0),
                 result);
        QVERIFY2(QString(report.reason).contains(reason), report.reason);
        // A failure of the whole call does not count as a failed page.
        QCOMPARE(report.failedPages, 0);
    }

    void documentWithoutPages()
    {
        std::vector<PageRange> ranges{{1, 1}};
        const std::int32_t result = convert(m_noPages, ranges);
        QCOMPARE(result, NVPDF_NO_PAGES);
        QVERIFY(!exists(m_txt));
    }

    void outputFolderMissing()
    {
        std::vector<PageRange> ranges{{1, 1}};
        m_txt = path("no/such/folder/out.txt");
        QCOMPARE(convert(m_hello, ranges), NVPDF_CREATE_FAILED);
        QVERIFY(!exists(m_txt));
        // No folder on the way to the output name is created.
        QVERIFY(!exists(path("no")));
    }

    void outputPathIsTheInput()
    {
        const std::string copy = path("self.pdf");
        QVERIFY(fixture::writeBytes(copy, fixture::readBytes(m_hello)));
        std::vector<PageRange> ranges{{1, 1}};
        // The output name is the input itself; the input must keep all its bytes.
        QCOMPARE(convert(copy, ranges, nullptr, false, false, nullptr, &copy), NVPDF_CREATE_FAILED);
        QCOMPARE(fixture::readBytes(copy), fixture::readBytes(m_hello));
    }

    // Result 5: nothing reached the file (here: a file size limit of 0).
    void emptyOutputIsDeleted()
    {
        struct rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // SIGXFSZ is ignored so a write past the limit fails with an error instead of killing the
        // test process.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit zero = saved;
        // A limit of 0 makes every write to the file fail, the BOM included.
        zero.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &zero), 0);
        std::vector<PageRange> ranges{{1, 1}};
        const std::int32_t result = convert(m_hello, ranges, nullptr, true, false);
        // The limit and the handler are restored before any QCOMPARE, which could return early and
        // leave them in place.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(result, NVPDF_EMPTY_OUTPUT);
        QVERIFY(!exists(m_txt));
    }

    void existingOutputReplaced()
    {
        // The old file is longer than the new text, so an exact compare proves it was not partly
        // overwritten.
        QVERIFY(fixture::writeBytes(m_txt, std::string(10000, 'x')));
        std::vector<PageRange> ranges{{1, 1}};
        QCOMPARE(convert(m_hello, ranges), NVPDF_OK);
        QCOMPARE(output(), expected::TextFile(false).bom().paragraphs({"Hello", "World"}).bytes());
    }

    // What stands at the output name before the call, and what the call must
    // leave: a link is replaced itself and its target stays untouched (or
    // uncreated); something that is not a regular file is refused at once.
    void outputNameKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("link to another file") << "link" << int(NVPDF_OK);
        QTest::newRow("dangling link") << "dangling" << int(NVPDF_OK);
        QTest::newRow("named pipe") << "fifo" << int(NVPDF_CREATE_FAILED);
        QTest::newRow("folder") << "folder" << int(NVPDF_CREATE_FAILED);
        QTest::newRow("device") << "device" << int(NVPDF_CREATE_FAILED);
    }
    void outputNameKinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, result);
        QTemporaryDir folder;
        const std::string out = folder.path().toStdString() + "/out.txt";
        // The link target sits outside folder, so strayFiles checks only what the call left beside
        // out.txt.
        const std::string target = m_dir.path().toStdString() + "/target-" + kind.toStdString();
        ::unlink(target.c_str());
        if (kind == "link") {
            QVERIFY(fixture::writeBytes(target, "someone else's file"));
            QCOMPARE(::symlink(target.c_str(), out.c_str()), 0);
        } else if (kind == "dangling") {
            QCOMPARE(::symlink(target.c_str(), out.c_str()), 0);
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(out.c_str(), 0600), 0);
        } else if (kind == "folder") {
            QCOMPARE(::mkdir(out.c_str(), 0700), 0);
        }
        // /dev/full is a character device that already exists, so it needs no setup.
        const std::string name = kind == "device" ? std::string("/dev/full") : out;
        std::vector<PageRange> ranges{{1, 1}};
        NvpdfReport report{};
        QCOMPARE(getTextReport(m_hello.c_str(), name.c_str(), ranges.data(), 1, nullptr, &m_noCancel,
                               NVPDF_REPLACE_EXISTING, &report, 0, 0),
                 result);
        struct stat st {};
        // lstat does not follow links, so after NVPDF_OK it shows the name itself became a regular
        // file.
        QCOMPARE(::lstat(name.c_str(), &st), 0);
        if (result == NVPDF_OK) {
            QVERIFY(S_ISREG(st.st_mode));
            QCOMPARE(QByteArray::fromStdString(fixture::readBytes(out)),
                     expected::TextFile(false).bom().paragraphs({"Hello", "World"}).bytes());
            // The linked file keeps its content; a dangling link's target is never created.
            QCOMPARE(fixture::readBytes(target), std::string(kind == "link" ? "someone else's file" : ""));
            QCOMPARE(exists(target), kind == "link");
        } else {
            QVERIFY(!S_ISREG(st.st_mode));
            QVERIFY2(std::string(report.reason).find("not a regular file") != std::string::npos, report.reason);
        }
        // Nothing but out.txt is left, neither a temporary file nor the old link.
        QCOMPARE(strayFiles(folder.path(), {"out.txt"}), QStringList());
    }

    // A new file takes its mode from the umask, as any file the user creates.
    void outputModeFromUmask()
    {
        // umask 027 clears group write and all other bits: 0666 & ~027 = 0640.
        const mode_t saved = ::umask(027);
        std::vector<PageRange> ranges{{1, 1}};
        const std::int32_t result = convert(m_hello, ranges);
        ::umask(saved);
        QCOMPARE(result, NVPDF_OK);
        struct stat st {};
        QCOMPARE(::stat(m_txt.c_str(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0640));
    }

    // A full disk fails the call; the previous file stays as it was and no
    // partial file is left.
    void diskFullKeepsThePreviousFile()
    {
        const std::string big = path("big.pdf");
        QVERIFY(fixture::writeNumberedPdf(big, 300));
        const std::string mountPoint = path("small-disk");
        // A 16 KiB tmpfs is too small for the text of 300 numbered pages, so writing hits ENOSPC.
        SmallTmpfs disk(mountPoint, "16k");
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here (needs root or CAP_SYS_ADMIN)");
        const std::string out = mountPoint + "/out.txt";
        QVERIFY(fixture::writeBytes(out, "previous"));
        for (bool utf16 : {false, true}) {
            std::vector<PageRange> ranges{{1, 300}};
            NvpdfReport report{};
            // Both encodings fail with NVPDF_CREATE_FAILED; the earlier file and its folder stay
            // as they were.
            QCOMPARE(getTextReport(big.c_str(), out.c_str(), ranges.data(), 1, nullptr, &m_noCancel,
                                   NVPDF_REPLACE_EXISTING, &report, 1, utf16 ? 1 : 0),
                     NVPDF_CREATE_FAILED);
            QVERIFY2(std::string(report.reason).find(std::strerror(ENOSPC)) != std::string::npos, report.reason);
            QCOMPARE(fixture::readBytes(out), std::string("previous"));
            QCOMPARE(strayFiles(QString::fromStdString(mountPoint), {"out.txt"}), QStringList());
        }
    }

    // Cancelled: the previous file stays, nothing is left beside it.
    void cancelKeepsThePreviousFile()
    {
        QVERIFY(fixture::writeBytes(m_txt, "previous"));
        // Names present before the call; any other name afterwards is a leftover.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const std::int32_t flag = 1;
        std::vector<PageRange> ranges{{1, 10}};
        QCOMPARE(convert(m_numbered10, ranges, nullptr, true, false, &flag), NVPDF_CANCELLED);
        QCOMPARE(fixture::readBytes(m_txt), std::string("previous"));
        QCOMPARE(strayFiles(m_dir.path(), before), QStringList());
    }

    // Asked not to replace, the call leaves a file at the name as it is.
    void keepExisting()
    {
        QVERIFY(fixture::writeBytes(m_txt, "previous"));
        std::vector<PageRange> ranges{{1, 1}};
        NvpdfReport report{};
        QCOMPARE(getTextReport(m_hello.c_str(), m_txt.c_str(), ranges.data(), 1, nullptr, &m_noCancel,
                               NVPDF_KEEP_EXISTING, &report, 0, 0),
                 NVPDF_CREATE_FAILED);
        QCOMPARE(report.outputExists, 1);
        QCOMPARE(fixture::readBytes(m_txt), std::string("previous"));
        ::unlink(m_txt.c_str());
        // Once the name is free, the same call writes the file and reports outputExists = 0.
        QCOMPARE(getTextReport(m_hello.c_str(), m_txt.c_str(), ranges.data(), 1, nullptr, &m_noCancel,
                               NVPDF_KEEP_EXISTING, &report, 0, 0),
                 NVPDF_OK);
        QCOMPARE(report.outputExists, 0);
        QCOMPARE(output(), expected::TextFile(false).bom().paragraphs({"Hello", "World"}).bytes());
    }

    void encrypted_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("result");
        QTest::newRow("AES-256, no password") << "aes" << QByteArray() << int(NVPDF_OPEN_FAILED);
        QTest::newRow("AES-256, wrong password") << "aes" << QByteArray("password={wrong}") << int(NVPDF_OPEN_FAILED);
        QTest::newRow("AES-256, right password") << "aes" << QByteArray("password={secret}") << int(NVPDF_OK);
        // Braces are not needed around a password without blanks or special characters.
        QTest::newRow("AES-256, unquoted password") << "aes" << QByteArray("password=secret") << int(NVPDF_OK);
        QTest::newRow("RC4-128, no password") << "rc4" << QByteArray() << int(NVPDF_OPEN_FAILED);
        QTest::newRow("RC4-128, right password") << "rc4" << QByteArray("password={secret}") << int(NVPDF_OK);
        // Inside braces a backslash escapes the brace and the backslash that follow.
        QTest::newRow("password with blank, brace, backslash")
            << "odd" << QByteArray("password={pa ss\\}w\\\\rd}") << int(NVPDF_OK);
        // Unquoted, the blank and brace split the option list, so the password does not match.
        QTest::newRow("that password unquoted fails") << "odd" << QByteArray("password=pa ss}w\\rd")
                                                      << int(NVPDF_OPEN_FAILED);
    }
    void encrypted()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, options);
        QFETCH(int, result);
        const std::map<QString, std::string> files{{"aes", m_aes}, {"rc4", m_rc4}, {"odd", m_oddPassword}};
        for (bool utf16 : {false, true}) {
            std::vector<PageRange> ranges{{1, 1}};
            // A null QByteArray passes nullptr, not an empty option list.
            QCOMPARE(convert(files.at(which), ranges, options.isNull() ? nullptr : options.constData(), true, utf16),
                     result);
            if (result == NVPDF_OK)
                QCOMPARE(output(), expected::TextFile(utf16).bom().marker(1).paragraph("Locked text").bytes());
            else
                QVERIFY(!exists(m_txt));
        }
    }

    // Paths are bytes: a non-UTF-8 output name is used as given; the PDF
    // path is UTF-8.
    void pathsAreBytes()
    {
        const std::string pdf = path("caf\xC3\xA9 \xE6\x96\x87.pdf");
        QVERIFY(fixture::writeBytes(pdf, fixture::readBytes(m_hello)));
        // An output name whose bytes are not valid UTF-8.
        m_txt = path("out-\xE9\xFF.txt");
        // QTemporaryDir cannot remove a name that is not UTF-8: remove it here.
        struct Remove {
            std::string path;
            ~Remove() { ::unlink(path.c_str()); }
        } removeAtEnd{m_txt};
        std::vector<PageRange> ranges{{1, 1}};
        QCOMPARE(convert(pdf, ranges), NVPDF_OK);
        QCOMPARE(output(), expected::TextFile(false).bom().paragraphs({"Hello", "World"}).bytes());
    }

    // No state is shared between calls: two threads convert at once.
    void concurrentCalls()
    {
        const std::string out1 = path("thread1.txt"), out2 = path("thread2.txt");
        std::int32_t result1 = -1, result2 = -1;
        std::thread first([&] {
            // Repeats the conversion up to five times, stopping early once a result above zero
            // comes back, so several calls in the two threads overlap.
            for (int i = 0; i < 5 && result1 <= 0; ++i) {
                std::vector<PageRange> ranges{{1, 12}};
                // Thread 1 writes twelve pages with markers in UTF-8; thread 2 writes one page
                // without markers in UTF-16.
                result1 = convert(m_numbered12, ranges, nullptr, true, false, nullptr, &out1);
            }
        });
        std::thread second([&] {
            for (int i = 0; i < 5 && result2 <= 0; ++i) {
                std::vector<PageRange> ranges{{1, 1}};
                result2 = convert(m_hello, ranges, nullptr, false, true, nullptr, &out2);
            }
        });
        first.join();
        second.join();
        QCOMPARE(result1, NVPDF_OK);
        QCOMPARE(result2, NVPDF_OK);
        // Each output is compared whole, so any mixing of text between the two calls would show.
        QCOMPARE(QByteArray::fromStdString(fixture::readBytes(out1)), numberedPages(false, true, 1, 12).bytes());
        QCOMPARE(QByteArray::fromStdString(fixture::readBytes(out2)),
                 expected::TextFile(true).bom().paragraphs({"Hello", "World"}).bytes());
    }
};

QTEST_GUILESS_MAIN(TestGetText)
#include "tst_GetText.moc"
