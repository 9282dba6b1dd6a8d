/*
 * Drives the engine's C API end to end, with each test holding a fresh handle from init and
 * writing its PDFs into a temporary directory through the fixture helpers. Calls go through open,
 * pCOS queries, page processing and TETML retrieval, and failures are judged only by the -1 (or
 * null) returns and the handle's error message. pageTetml shows the order a caller needs: open
 * with a tetml option, process the page, process page 0 with the trailer option, fetch the XML,
 * and only then close. Several tests reuse one handle across opens, so state left from one
 * document must not leak into the next.
 */
#include "OptionList.h"
#include "PdfFixture.h"
#include "tet.h"

#include <QtTest>

#include <memory>

namespace {

// Lets unique_ptr free a handle through TET_delete; init's reset deletes the previous test's
// handle before storing the new one.
struct HandleDeleter {
    void operator()(TET *tet) const { TET_delete(tet); }
};
using Handle = std::unique_ptr<TET, HandleDeleter>;

// The whole TETML of one page, as a getText-style caller produces it.
QString pageTetml(TET *tet, const std::string &path, int page, const std::string &openOptions = {})
{
    // "tetml={}" switches on TETML output and any caller options, such as a password, follow it;
    // on a negative handle the error text comes back in place of XML, so a failing check prints
    // why.
    int doc = TET_open_document(tet, path.c_str(), 0, ("tetml={} " + openOptions).c_str());
    if (doc < 0)
        return QStringLiteral("OPEN FAILED: ") + TET_get_errmsg(tet);
    TET_process_page(tet, doc, page, "granularity=page");
    // Page 0 with the trailer option completes the document's TETML; without it the text would not
    // end with the closing TET element checked below.
    TET_process_page(tet, doc, 0, "tetml={trailer}");
    size_t length = 0;
    // The returned length is used to build the string; a null pointer gives an empty QString, so
    // the callers' contains checks simply fail.
    const char *xml = TET_get_xml_data(tet, doc, &length, "");
    QString text = xml ? QString::fromUtf8(xml, static_cast<qsizetype>(length)) : QString();
    // The text has already been copied into the QString, so closing here cannot leave it dangling.
    TET_close_document(tet, doc);
    return text;
}

std::string passwordOption(const std::string &password)
{
    // Quoting lets passwords with blanks, braces or backslashes, as in the "blanks and braces"
    // row, reach the engine unchanged.
    return "password=" + tet::OptionList::quote(password);
}

} // namespace

class EngineApiTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void refusesFilesThatAreNoReadablePdf_data();
    void refusesFilesThatAreNoReadablePdf();
    void countsPagesAndExtractsParagraphs();
    void encryptedDocumentNeedsItsPassword_data();
    void encryptedDocumentNeedsItsPassword();
    void minimumModeAnswersQueriesButRefusesText();
    void reopenSeesAChangedFile();
    void invalidArgumentsFailCleanly();

private:
    // Holds every test's files; QTemporaryDir removes it and its contents when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    Handle m_tet;
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }
};

void EngineApiTest::init()
{
    m_tet.reset(TET_new());
    QVERIFY(m_tet);
}

void EngineApiTest::refusesFilesThatAreNoReadablePdf_data()
{
    QTest::addColumn<QByteArray>("content");  // empty name: no file at all
    // With create false the path is never written, giving the missing-file case; true writes the
    // bytes, even zero of them.
    QTest::addColumn<bool>("create");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("zero bytes") << QByteArray() << true;
    QTest::newRow("not a pdf") << QByteArray("hello, this is plain text\n") << true;
    QTest::newRow("header only") << QByteArray("%PDF-1.7\n") << true;
    QTest::newRow("garbage after header") << QByteArray("%PDF-1.4\n\x01\x02\x03 trailer << >>\n%%EOF") << true;
}

void EngineApiTest::refusesFilesThatAreNoReadablePdf()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    const std::string file = path("bad.pdf");
    if (create)
        QVERIFY(fixture::writeBytes(file, content.toStdString()));
    int doc = TET_open_document(m_tet.get(), file.c_str(), 0, nullptr);
    // Either outcome passes: an open that succeeds is accepted only if pCOS reports no pages.
    if (doc >= 0) {
        // A file the parser can repair into something must still have no pages.
        QVERIFY(TET_pcos_get_number(m_tet.get(), doc, "length:pages") <= 0);
        return;
    }
    // A refusal must be exactly -1 and leave a non-empty message.
    QCOMPARE(doc, -1);
    QVERIFY(qstrlen(TET_get_errmsg(m_tet.get())) > 0);
}

void EngineApiTest::countsPagesAndExtractsParagraphs()
{
    fixture::PdfSpec pdf;
    // Three pages with an empty middle one; the first paragraph holds &, < and > to check XML
    // escaping.
    pdf.pages = {{"Alpha beta & <gamma>", "Second paragraph"}, {}, {"Third page text"}};
    const std::string file = path("three.pdf");
    QVERIFY(fixture::writePdf(file, pdf));

    int doc = TET_open_document(m_tet.get(), file.c_str(), 0, nullptr);
    QVERIFY(doc >= 0);
    QCOMPARE(TET_pcos_get_number(m_tet.get(), doc, "length:pages"), 3.0);
    QCOMPARE(TET_pcos_get_number(m_tet.get(), doc, "encrypt/user"), 0.0);
    // An unknown pCOS path answers -1 without failing the document.
    QCOMPARE(TET_pcos_get_number(m_tet.get(), doc, "no/such/path"), -1.0);
    TET_close_document(m_tet.get(), doc);

    const QString first = pageTetml(m_tet.get(), file, 1);
    QVERIFY2(first.contains("<Para><Text>Alpha beta &amp; &lt;gamma&gt;</Text></Para>"), qPrintable(first));
    QVERIFY(first.contains("<Para><Text>Second paragraph</Text></Para>"));
    QVERIFY(first.endsWith("</TET>\n"));
    QVERIFY(!pageTetml(m_tet.get(), file, 2).contains("<Para>"));
    QVERIFY(pageTetml(m_tet.get(), file, 3).contains("Third page text"));

    doc = TET_open_document(m_tet.get(), file.c_str(), 0, "tetml={}");
    // Page 4 of a three-page document is refused, and the message must name the page number.
    QCOMPARE(TET_process_page(m_tet.get(), doc, 4, "granularity=page"), -1);
    QVERIFY(QString(TET_get_errmsg(m_tet.get())).contains("4"));
    TET_close_document(m_tet.get(), doc);
}

void EngineApiTest::encryptedDocumentNeedsItsPassword_data()
{
    QTest::addColumn<int>("encryption");
    QTest::addColumn<QString>("password");
    QTest::newRow("aes-256") << int(fixture::Encryption::Aes256) << "s3cret";
    QTest::newRow("rc4-128") << int(fixture::Encryption::Rc4_128) << "s3cret";
    QTest::newRow("blanks and braces") << int(fixture::Encryption::Aes256) << R"(a b}{ \ c)";
}

void EngineApiTest::encryptedDocumentNeedsItsPassword()
{
    QFETCH(int, encryption);
    QFETCH(QString, password);
    fixture::PdfSpec pdf;
    pdf.pages = {{"Protected words"}};
    pdf.encryption = static_cast<fixture::Encryption>(encryption);
    pdf.userPassword = password.toStdString();
    const std::string file = path("locked.pdf");
    QVERIFY(fixture::writePdf(file, pdf));

    // Both no password and a wrong one must be refused before the right one succeeds.
    QCOMPARE(TET_open_document(m_tet.get(), file.c_str(), 0, nullptr), -1);
    QCOMPARE(TET_open_document(m_tet.get(), file.c_str(), 0, passwordOption("wrong").c_str()), -1);
    QVERIFY(pageTetml(m_tet.get(), file, 1, passwordOption(password.toStdString())).contains("Protected words"));
}

void EngineApiTest::minimumModeAnswersQueriesButRefusesText()
{
    fixture::PdfSpec pdf;
    pdf.pages = {{"One"}, {"Two"}};
    pdf.encryption = fixture::Encryption::Aes256;
    pdf.userPassword = "pw";
    const std::string file = path("locked.pdf");
    QVERIFY(fixture::writePdf(file, pdf));

    // requiredmode=minimum opens the locked file without a password for structural queries:
    // encrypt/user reads 1 and pages still count, but text extraction is refused.
    int doc = TET_open_document(m_tet.get(), file.c_str(), 0, "requiredmode=minimum tetml={}");
    QVERIFY(doc >= 0);
    QCOMPARE(TET_pcos_get_number(m_tet.get(), doc, "encrypt/user"), 1.0);
    QCOMPARE(TET_pcos_get_number(m_tet.get(), doc, "length:pages"), 2.0);
    QCOMPARE(TET_process_page(m_tet.get(), doc, 1, "granularity=page"), -1);
    QVERIFY(qstrlen(TET_get_errmsg(m_tet.get())) > 0);
    TET_close_document(m_tet.get(), doc);

    // The structure-only parse must not let a later open skip the password.
    QCOMPARE(TET_open_document(m_tet.get(), file.c_str(), 0, nullptr), -1);
}

void EngineApiTest::reopenSeesAChangedFile()
{
    const std::string file = path("changing.pdf");
    QVERIFY(fixture::writeNumberedPdf(file, 2));
    int doc = TET_open_document(m_tet.get(), file.c_str(), 0, nullptr);
    QCOMPARE(TET_pcos_get_number(m_tet.get(), doc, "length:pages"), 2.0);
    TET_close_document(m_tet.get(), doc);

    // Writing beside the file and renaming over it means the second open must report 5 pages, not
    // the 2 it saw before.
    QVERIFY(fixture::writeNumberedPdf(file + ".new", 5));
    QVERIFY(std::rename((file + ".new").c_str(), file.c_str()) == 0);
    doc = TET_open_document(m_tet.get(), file.c_str(), 0, nullptr);
    QCOMPARE(TET_pcos_get_number(m_tet.get(), doc, "length:pages"), 5.0);
    TET_close_document(m_tet.get(), doc);
}

void EngineApiTest::invalidArgumentsFailCleanly()
{
    // A null handle, a null name and an unterminated brace in the options each fail with -1.
    QCOMPARE(TET_open_document(nullptr, "x.pdf", 0, nullptr), -1);
    QCOMPARE(TET_open_document(m_tet.get(), nullptr, 0, nullptr), -1);
    QCOMPARE(TET_open_document(m_tet.get(), "x.pdf", 0, "password={unclosed"), -1);
    // 99 is a handle never opened: every call on it fails, close and TET_delete(nullptr) return
    // quietly, and an error message is still available without a handle.
    QCOMPARE(TET_pcos_get_number(m_tet.get(), 99, "length:pages"), -1.0);
    QCOMPARE(TET_process_page(m_tet.get(), 99, 1, ""), -1);
    QVERIFY(TET_get_xml_data(m_tet.get(), 99, nullptr, "") == nullptr);
    TET_close_document(m_tet.get(), 99);
    TET_delete(nullptr);
    QVERIFY(TET_get_errmsg(nullptr) != nullptr);

    // A length shorter than the text names only its first bytes.
    const std::string file = path("short.pdf");
    QVERIFY(fixture::writeNumberedPdf(file, 1));
    const std::string longer = file + "trailing-garbage";
    // Passing file.size() as the length makes only the real path count, so the appended text must
    // not stop the open.
    QVERIFY(TET_open_document(m_tet.get(), longer.c_str(), static_cast<int>(file.size()), nullptr) >= 0);
}

QTEST_APPLESS_MAIN(EngineApiTest)
#include "tst_engineapi.moc"
