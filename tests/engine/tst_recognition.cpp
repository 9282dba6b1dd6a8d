// Text recognition through the engine's C API, with real Tesseract models on
// small generated scans: which pages are recognised, what comes out, and how
// a recognition ends early.
#include "PdfFixture.h"
#include "tet.h"

#include <QtTest>

#include <memory>
#include <string>

Q_DECLARE_METATYPE(fixture::ScanSpec)

namespace {

struct HandleDeleter {
    void operator()(TET *tet) const { TET_delete(tet); }
};
using Handle = std::unique_ptr<TET, HandleDeleter>;

const std::string kShown = "Seven brown owls nest in the old barn";
const std::string kLayer = "Harbour lights glow over quiet water";

// The shown text scanned, with an optional second page.
fixture::ScanSpec scanOf(std::vector<std::vector<std::string>> pages)
{
    fixture::ScanSpec scan;
    scan.shown.pages = std::move(pages);
    return scan;
}

// What one open of the document gives for its pages: their TETML, and how
// many pages the engine says it recognised.
struct Extraction {
    QString tetml;
    QStringList words;  // of all paragraphs
    double recognised = -1;
    QString error;
};

Extraction extract(TET *tet, const std::string &path, const std::string &options)
{
    Extraction out;
    const int doc = TET_open_document(tet, path.c_str(), 0, ("tetml={} " + options).c_str());
    if (doc < 0) {
        out.error = TET_get_errmsg(tet);
        return out;
    }
    const int pages = static_cast<int>(TET_pcos_get_number(tet, doc, "length:pages"));
    for (int page = 1; page <= pages; ++page) {
        if (TET_process_page(tet, doc, page, "granularity=page") < 0)
            out.error = TET_get_errmsg(tet);
    }
    TET_process_page(tet, doc, 0, "tetml={trailer}");
    size_t length = 0;
    const char *xml = TET_get_xml_data(tet, doc, &length, "");
    out.tetml = xml ? QString::fromUtf8(xml, static_cast<qsizetype>(length)) : QString();
    static const QRegularExpression paragraph("<Text>([^<]*)</Text>");
    for (const auto &match : paragraph.globalMatch(out.tetml))
        out.words += match.captured(1).split(' ', Qt::SkipEmptyParts);
    out.recognised = TET_pcos_get_number(tet, doc, "ocr:pages");
    TET_close_document(tet, doc);
    return out;
}

} // namespace

class RecognitionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void decidesPerPageWhatToRecognise_data();
    void decidesPerPageWhatToRecognise();
    void recognisesEveryPageOfALongerScanInOrder();
    void turnsASidewaysScanUpright();
    void cancelFlagStopsARecognition();
    void missingOrMalformedLanguagesFailTheOpen_data();
    void missingOrMalformedLanguagesFailTheOpen();

private:
    QTemporaryDir m_dir;
    Handle m_tet;
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }
};

void RecognitionTest::init()
{
    m_tet.reset(TET_new());
    QVERIFY(m_tet);
}

void RecognitionTest::decidesPerPageWhatToRecognise_data()
{
    QTest::addColumn<fixture::ScanSpec>("scan");
    QTest::addColumn<QString>("ocr");
    QTest::addColumn<int>("recognised");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("absent");

    const fixture::ScanSpec scan = scanOf({{kShown}});
    fixture::ScanSpec hiddenLayer = scan;
    hiddenLayer.overlay = {{kLayer}};
    fixture::ScanSpec textOverImage = hiddenLayer;
    textOverImage.overlayVisible = true;
    // Page 1 a scan, page 2 text in front of a blank image.
    fixture::ScanSpec mixedDocument = scanOf({{kShown}, {}});
    mixedDocument.overlay = {{}, {kLayer}};
    mixedDocument.overlayVisible = true;

    const QString shown = QString::fromStdString(kShown), layer = QString::fromStdString(kLayer);
    QTest::newRow("scan, auto") << scan << "auto" << 1 << shown << "";
    QTest::newRow("scan, never") << scan << "never" << 0 << "" << shown;
    QTest::newRow("scan, no option") << scan << "" << 0 << "" << shown;
    // An earlier recognition's invisible text is the page's text as it is.
    QTest::newRow("invisible text over image, auto") << hiddenLayer << "auto" << 0 << layer << shown;
    QTest::newRow("invisible text over image, always") << hiddenLayer << "always" << 1 << shown << layer;
    QTest::newRow("text and image, auto") << textOverImage << "auto" << 0 << layer << shown;
    QTest::newRow("scan page and text page, auto") << mixedDocument << "auto" << 1 << shown + " " + layer << "";
    // A blank page shows nothing to read, whatever the mode.
    QTest::newRow("blank page, auto") << scanOf({{}}) << "auto" << 0 << "" << "";
    QTest::newRow("blank page, always") << scanOf({{}}) << "always" << 0 << "" << "";
}

void RecognitionTest::decidesPerPageWhatToRecognise()
{
    QFETCH(fixture::ScanSpec, scan);
    QFETCH(QString, ocr);
    QFETCH(int, recognised);
    QFETCH(QString, present);
    QFETCH(QString, absent);
    const std::string file = path("scan.pdf");
    QVERIFY(fixture::writeScannedPdf(file, scan));

    const std::string options = ocr.isEmpty() ? "" : "ocr=" + ocr.toStdString() + " ocrlanguages={eng}";
    const Extraction got = extract(m_tet.get(), file, options);
    QCOMPARE(got.error, QString());
    QCOMPARE(got.recognised, double(recognised));
    for (const QString &word : present.split(' ', Qt::SkipEmptyParts))
        QVERIFY2(got.words.contains(word), qPrintable(word + " missing from " + got.words.join(' ')));
    for (const QString &word : absent.split(' ', Qt::SkipEmptyParts))
        QVERIFY2(!got.words.contains(word), qPrintable(word + " in " + got.words.join(' ')));
}

// The read-ahead thread and the caller's thread recognise pages side by
// side; each page's text must still come out as that page's, in order.
void RecognitionTest::recognisesEveryPageOfALongerScanInOrder()
{
    const std::vector<std::string> texts = {"Alpha page one", "Bravo page two", "Charlie page three",
                                            "Delta page four", "Echo page five"};
    fixture::ScanSpec scan;
    for (const std::string &text : texts)
        scan.shown.pages.push_back({text});
    const std::string file = path("five.pdf");
    QVERIFY(fixture::writeScannedPdf(file, scan));
    const Extraction got = extract(m_tet.get(), file, "ocr=auto ocrlanguages={eng}");
    QCOMPARE(got.error, QString());
    QCOMPARE(got.recognised, 5.0);
    QStringList expected;
    for (const std::string &text : texts)
        expected += QString::fromStdString(text).split(' ');
    QCOMPARE(got.words, expected);
}

void RecognitionTest::turnsASidewaysScanUpright()
{
    fixture::ScanSpec scan = scanOf({{kShown + ". " + kLayer + "."}});
    scan.quarterTurns = 1;
    const std::string file = path("sideways.pdf");
    QVERIFY(fixture::writeScannedPdf(file, scan));
    const Extraction got = extract(m_tet.get(), file, "ocr=auto ocrlanguages={eng}");
    QCOMPARE(got.error, QString());
    QCOMPARE(got.words.join(' '), QString::fromStdString(kShown + ". " + kLayer + "."));
}

// The flag is set before the page: nothing but the recognition's own watch
// can stop it, and the page fails with a text that says why.
void RecognitionTest::cancelFlagStopsARecognition()
{
    const std::string file = path("scan.pdf");
    QVERIFY(fixture::writeScannedPdf(file, scanOf({{kShown}})));
    const std::int32_t cancel = 1;
    TET_set_cancel_flag(m_tet.get(), &cancel);
    Extraction got = extract(m_tet.get(), file, "ocr=auto ocrlanguages={eng}");
    QCOMPARE(got.error, QString("Text recognition cancelled"));
    QVERIFY(got.words.isEmpty());

    TET_set_cancel_flag(m_tet.get(), nullptr);
    got = extract(m_tet.get(), file, "ocr=auto ocrlanguages={eng}");
    QCOMPARE(got.error, QString());
    QCOMPARE(got.words.join(' '), QString::fromStdString(kShown));
}

void RecognitionTest::missingOrMalformedLanguagesFailTheOpen_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("error");
    QTest::newRow("model not installed") << "ocr=auto ocrlanguages={eng+xyz}"
                                         << "Text recognition: no language data for xyz; install tesseract-ocr-xyz";
    QTest::newRow("name reaching outside the data folder")
        << "ocr=always ocrlanguages={../../tmp/eng}"
        << "Option ocrlanguages holds '../../tmp/eng'; expected language names such as eng or chi_sim joined by '+'";
    QTest::newRow("empty name") << "ocr=auto ocrlanguages={eng+}"
                                << "Option ocrlanguages holds 'eng+'; expected language names such as eng or "
                                   "chi_sim joined by '+'";
    QTest::newRow("unknown mode") << "ocr=sometimes" << "Option ocr must be never, auto or always, not 'sometimes'";
    // Recognition off: the languages are never looked for.
    QTest::newRow("model not installed, ocr never") << "ocr=never ocrlanguages={xyz}" << "";
}

void RecognitionTest::missingOrMalformedLanguagesFailTheOpen()
{
    QFETCH(QString, options);
    QFETCH(QString, error);
    const std::string file = path("text.pdf");
    fixture::PdfSpec text;
    text.pages = {{kLayer}};
    QVERIFY(fixture::writePdf(file, text));
    const int doc = TET_open_document(m_tet.get(), file.c_str(), 0, options.toUtf8().constData());
    QCOMPARE(doc < 0 ? QString(TET_get_errmsg(m_tet.get())) : QString(), error);
    if (doc >= 0)
        TET_close_document(m_tet.get(), doc);
}

QTEST_APPLESS_MAIN(RecognitionTest)
#include "tst_recognition.moc"
