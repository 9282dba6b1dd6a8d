// getText end to end on scanned pages: libnvpdf.so over the real engine and
// real Tesseract models, with scans made by the fixture maker.
#include "ExpectedText.h"
#include "PdfFixture.h"
#include "nvpdf.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <vector>

class TestGetTextRecognition : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::string m_scan, m_txt;

    std::int32_t convert(const char *options)
    {
        PageRange all{1, 0x7FFFFFFF};
        const std::int32_t noCancel = 0;
        return getText(m_scan.c_str(), m_txt.c_str(), &all, 1, options, &noCancel, 0, "", 0, 0);
    }
    QByteArray output() const { return QByteArray::fromStdString(fixture::readBytes(m_txt)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_txt = m_dir.filePath("out.txt").toStdString();
        // Page 1 a scan of two paragraphs, page 2 born-digital text.
        fixture::ScanSpec scan;
        scan.shown.pages = {{"Seven brown owls nest in the old barn.", "Harbour lights glow over quiet water."}, {}};
        scan.overlay = {{}, {"Typed page"}};
        scan.overlayVisible = true;
        m_scan = m_dir.filePath("scan.pdf").toStdString();
        QVERIFY(fixture::writeScannedPdf(m_scan, scan));
    }

    void init() { std::remove(m_txt.c_str()); }

    // Recognition is off unless asked for, so callers that do not ask see
    // what they saw before: nothing for a scanned page.
    void scannedPageRecognisedOnRequest_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QByteArray>("text");
        const QByteArray typedOnly = expected::TextFile(false).bom().paragraph("Typed page").bytes();
        QTest::newRow("no options") << QString() << typedOnly;
        QTest::newRow("ocr=never") << "ocr=never" << typedOnly;
        QTest::newRow("ocr=auto, default languages")
            << "ocr=auto"
            << expected::TextFile(false)
                   .bom()
                   .paragraph("Seven brown owls nest in the old barn.")
                   .paragraph("Harbour lights glow over quiet water.")
                   .paragraph("Typed page")
                   .bytes();
    }
    void scannedPageRecognisedOnRequest()
    {
        QFETCH(QString, options);
        QFETCH(QByteArray, text);
        const QByteArray optionText = options.toUtf8();
        QCOMPARE(convert(options.isNull() ? nullptr : optionText.constData()), NVPDF_OK);
        QCOMPARE(output(), text);
    }

    // The report tells which pages were recognised and which gave no text,
    // so that callers can say why a file came out empty.
    void reportNamesRecognisedAndTextlessPages_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("recognised");
        QTest::addColumn<int>("textless");
        QTest::addColumn<QByteArray>("facts");
        QTest::newRow("ocr=never") << "ocr=never" << 0 << 1 << QByteArray("\x02\x00\x00", 3);
        QTest::newRow("ocr=auto") << "ocr=auto" << 1 << 0 << QByteArray("\x01\x00\x00", 3);
    }
    void reportNamesRecognisedAndTextlessPages()
    {
        QFETCH(QString, options);
        PageRange all{1, 0x7FFFFFFF};
        QByteArray facts(3, '\x7f'); // one byte more than pages: it is cleared too
        NvpdfReport report{};
        report.pageFacts = reinterpret_cast<uint8_t *>(facts.data());
        report.pageFactsSize = static_cast<int32_t>(facts.size());
        QCOMPARE(getTextReport(m_scan.c_str(), m_txt.c_str(), &all, 1, options.toUtf8().constData(), nullptr,
                               NVPDF_REPLACE_EXISTING, &report, 0, 0),
                 NVPDF_OK);
        QTEST(int(report.recognisedPages), "recognised");
        QTEST(int(report.textlessPages), "textless");
        QTEST(facts, "facts");
        QCOMPARE(report.pageFacts, reinterpret_cast<uint8_t *>(facts.data()));
    }

    // A model that is not installed fails the call before the output file
    // is made, instead of leaving the scanned pages silently empty.
    void missingLanguageDataFailsTheOpen()
    {
        QCOMPARE(convert("ocr=auto ocrlanguages={eng+xyz}"), NVPDF_OPEN_FAILED);
        struct stat st {};
        QVERIFY(stat(m_txt.c_str(), &st) != 0);
    }
};

QTEST_GUILESS_MAIN(TestGetTextRecognition)
#include "tst_GetTextRecognition.moc"
