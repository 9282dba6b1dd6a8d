// nvpdf2txt on a scanned page: recognised by default, named in the summary
// when recognition is off, and marked in the JSON records.
#include "PdfFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

// Runs the built nvpdf2txt binary as a child process on one generated PDF and checks its text, its
// stderr report and its exit status under each recognition setting.
class RecognitionTest : public QObject {
    Q_OBJECT

private:
    // Working directory of every run and the place scan.pdf is written; a default output such as
    // scan.txt would appear here too.
    QTemporaryDir m_dir;

    // Outcome of one run: status holds the exit code only when the child exited normally,
    // otherwise -1, so a crash never passes as status 0.
    struct Run {
        int status = -1;
        QString out, err;
    };

    Run run(const QStringList &arguments) const
    {
        QProcess process;
        process.setProgram(QStringLiteral(NVPDF2TXT_PATH));
        process.setArguments(arguments);
        process.setWorkingDirectory(m_dir.path());
        process.start();
        // Closing stdin at once gives the child end of input, so nothing it reads from stdin can
        // keep it waiting.
        process.closeWriteChannel();
        // Allows three minutes, as recognition may be slow; a timeout only warns, and the checks
        // that follow then fail on whatever status and output were read.
        if (!process.waitForFinished(180000))
            qWarning("nvpdf2txt did not finish");
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Page 1 a scan, page 2 born-digital text.
        fixture::ScanSpec scan;
        scan.shown.pages = {{"Seven brown owls nest in the old barn."}, {}};
        scan.overlay = {{}, {"Typed page"}};
        scan.overlayVisible = true;
        // Written once for all test functions, which all refer to it by the relative name
        // scan.pdf.
        QVERIFY(fixture::writeScannedPdf(m_dir.filePath("scan.pdf").toStdString(), scan));
    }

    void scannedPageFollowsTheOcrChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("summary");
        // pages is the parenthesised note of the file line and summary the end of stderr: by
        // default only the scanned page is recognised, with always both are, and with never the
        // page lacking a text layer is named instead.
        QTest::newRow("default") << QStringList{} << "(2 pages, 1 recognised)" << "1/1 converted\n";
        QTest::newRow("always, English") << QStringList{"--ocr", "always", "--ocr-lang", "eng"}
                                         << "(2 pages, 2 recognised)" << "1/1 converted\n";
        QTest::newRow("never") << QStringList{"--ocr", "never"} << "(2 pages)"
                               << "1/1 converted\n  scan.pdf: no text layer on 1 page; OCR off\n";
    }

    void scannedPageFollowsTheOcrChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pages);
        // Rows whose page note mentions recognition must show the scanned sentence and the never
        // row must not, while the typed page appears in every case.
        const bool recognised = pages.contains(u"recognised");
        // With "-o -" the text goes to standard output, which is why the file line reads " -> - ".
        const Run result = run(arguments + QStringList{"--no-page-markers", "-o", "-", "scan.pdf"});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out.contains(u"Seven brown owls nest in the old barn."), recognised);
        QVERIFY(result.out.contains(u"Typed page"));
        QFETCH(QString, summary);
        // The leading line feed makes the summary start on a line of its own at the very end of
        // stderr.
        QVERIFY2(result.err.endsWith(u'\n' + summary), qPrintable(result.err));
        QVERIFY2(result.err.contains(" -> - " + pages + '\n'), qPrintable(result.err));
    }

    void recordsMarkRecognisedPages()
    {
        const Run result = run({"--format", "jsonl", "scan.pdf"});
        QCOMPARE(result.status, 0);
        // Parsing all of stdout as one value requires the jsonl output for a single file to be
        // exactly one record; under the default mode only the scanned first page is marked.
        const auto record = nlohmann::json::parse(result.out.toStdString());
        QCOMPARE(record["pages"].size(), std::size_t(2));
        QCOMPARE(record["pages"][0]["ocr"].get<bool>(), true);
        QCOMPARE(record["pages"][1]["ocr"].get<bool>(), false);
    }

    void badChoicesAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("mode") << QStringList{"--ocr", "sometimes"};
        // Each value must be refused as a usage error, including a language that tries to leave
        // its value and one that names a path.
        QTest::newRow("language outside its value") << QStringList{"--ocr-lang", "eng} password={x"};
        QTest::newRow("language path") << QStringList{"--ocr-lang", "../eng"};
    }

    void badChoicesAreUsageErrors()
    {
        QFETCH(QStringList, arguments);
        const Run result = run(arguments + QStringList{"scan.pdf"});
        QCOMPARE(result.status, 2);
        // No scan.txt may exist afterwards, so the refusal has to come before any conversion
        // starts.
        QVERIFY(!QFile::exists(m_dir.filePath("scan.txt")));
    }
};

// Creates a QCoreApplication without GUI classes for the runs.
QTEST_GUILESS_MAIN(RecognitionTest)
#include "tst_recognition.moc"
