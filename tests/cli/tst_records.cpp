// The pieces of streamed runs: --files-from lists and JSON records.
#include "JsonRecord.h"
#include "PathList.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace std::string_literals;

namespace {

// A page marker line, 61 dashes either side of "page N"; jsonRecord takes each such line as the
// start of page N.
const std::string kMarker1 = std::string(61, '-') + "page 1" + std::string(61, '-');
const std::string kMarker4 = std::string(61, '-') + "page 4" + std::string(61, '-');

} // namespace

// Checks pathsFromList and jsonRecord directly, with no child process.
class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void listsKeepNamesAsTheyAre_data();
    void listsKeepNamesAsTheyAre();
    void convertedFileGivesPagesAndParagraphs();
    void failedAndSkippedFilesSayWhy_data();
    void failedAndSkippedFilesSayWhy();
    void recordIsOneLineOfValidJson();
};

void RecordsTest::listsKeepNamesAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("nulSeparated");
    QTest::addColumn<QStringList>("paths");
    // A blank line yields no name, but spaces at either end and shell characters stay exactly as
    // given.
    QTest::newRow("lines") << QByteArray("a.pdf\n with blanks .pdf\n\n$(rm -rf x).pdf\n") << false
                           << QStringList{"a.pdf", " with blanks .pdf", "$(rm -rf x).pdf"};
    QTest::newRow("no final line feed") << QByteArray("a.pdf\nb.pdf") << false << QStringList{"a.pdf", "b.pdf"};
    // The s suffix makes a std::string that keeps the embedded NULs, where a plain literal would
    // stop at the first one; the double NUL adds no empty name, and in this mode a line feed is an
    // ordinary character of a name.
    QTest::newRow("NUL-separated names with line feeds")
        << QByteArray::fromStdString("two\nlines.pdf\0\0plain.pdf\0"s) << true << QStringList{"two\nlines.pdf", "plain.pdf"};
    // List bytes are decoded as UTF-8.
    QTest::newRow("UTF-8") << QByteArray("r\xC3\xA9sum\xC3\xA9.pdf\n") << false << QStringList{u"résumé.pdf"_qs};
    // An empty list gives no names, not one empty name.
    QTest::newRow("empty") << QByteArray() << true << QStringList{};
}

void RecordsTest::listsKeepNamesAsTheyAre()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, nulSeparated);
    QTEST(pathsFromList(list, nulSeparated), "paths");
}

void RecordsTest::convertedFileGivesPagesAndParagraphs()
{
    // Paragraphs are split at blank lines; page 4 has none, and a second page 1 becomes a third
    // entry, so pages keep their order and are never merged by number.
    const std::string text = kMarker1 + "\n\nFirst \"quoted\" paragraph\n\nSecond\tone\n\n" + kMarker4 + "\n\n" + kMarker1
                             + "\n\nAgain page 1\n\n";
    // The record's path comes from the first argument of jsonRecord, not from the report's source
    // "/tmp/a.pdf"; 0.25 is the seconds value read back below.
    const FileReport report{"/tmp/a.pdf", "/tmp/x/0.txt", FileOutcome::Converted, 3, 0.25};
    const auto record = nlohmann::json::parse(jsonRecord(u"dir/ä.pdf"_qs, report, text));
    QCOMPARE(record["path"], "dir/ä.pdf");
    QCOMPARE(record["status"], "ok");
    QVERIFY(record["error"].is_null());
    QCOMPARE(record["seconds"], 0.25);
    // The quote and the tab survive inside the paragraph text, and every page says ocr false since
    // the report names no recognised pages.
    const auto expectedPages = nlohmann::json::parse(R"([
        {"number": 1, "paragraphs": ["First \"quoted\" paragraph", "Second\tone"], "ocr": false},
        {"number": 4, "paragraphs": [], "ocr": false},
        {"number": 1, "paragraphs": ["Again page 1"], "ocr": false}])");
    QCOMPARE(record["pages"], expectedPages);
}

void RecordsTest::failedAndSkippedFilesSayWhy_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("damaged") << int(FileOutcome::CannotOpen) << "failed" << "cannot open";
    QTest::newRow("password") << int(FileOutcome::PasswordMissing) << "failed" << "password missing or wrong";
    QTest::newRow("interrupted") << int(FileOutcome::NotStarted) << "skipped" << "not started";
}

void RecordsTest::failedAndSkippedFilesSayWhy()
{
    QFETCH(int, outcome);
    QFETCH(QString, status);
    QFETCH(QString, error);
    // The outcome travels through the data table as an int and is cast back here.
    const FileReport report{"a.pdf", "0.txt", static_cast<FileOutcome>(outcome), 0, 0};
    const auto record = nlohmann::json::parse(jsonRecord("a.pdf", report, {}));
    QCOMPARE(record["status"], status.toStdString());
    QCOMPARE(record["error"], error.toStdString());
    // With no text, a failed or skipped file still carries an empty pages array rather than null.
    QCOMPARE(record["pages"], nlohmann::json::array());
}

void RecordsTest::recordIsOneLineOfValidJson()
{
    // Paragraphs hold no line feed, but a path may, and damaged text may
    // hold bytes that are not UTF-8.
    const FileReport report{"a\nb.pdf", "0.txt", FileOutcome::Converted, 1, 0};
    const std::string line = jsonRecord(u"a\nb.pdf"_qs, report, kMarker1 + "\n\nbad \xFF byte\n\n");
    // One record per line needs the path's line feed escaped inside the JSON string.
    QVERIFY(line.find('\n') == std::string::npos);
    const auto record = nlohmann::json::parse(line);
    QCOMPARE(record["path"], "a\nb.pdf");
    // The invalid byte becomes the UTF-8 replacement character, so the record stays valid JSON.
    QCOMPARE(record["pages"][0]["paragraphs"][0], "bad \xEF\xBF\xBD byte");
}

// No application object is needed for these calls.
QTEST_APPLESS_MAIN(RecordsTest)
#include "tst_records.moc"
