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
