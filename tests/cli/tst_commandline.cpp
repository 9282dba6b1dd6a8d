/*
 * Tests parseCommandLine and pageListProblem. The cases cover defaults, every option,
 * case-insensitive choices, stream and record options, memory and timeout limits with isolation,
 * page-marker flags, usage errors, help and version text, and page-list validation. parse builds a
 * C-style argv from a QStringList with the program name first, so each case reads like a command
 * line. Each data-driven slot pairs a _data function of rows with a test that fetches one row per
 * run.
 */
#include "CommandLine.h"
#include "EngineLimits.h"
#include "RunSummary.h"

#include <QtTest>

#include <vector>

namespace {

// parseCommandLine receives this as the jobs default, and defaultsWhenOnlyPathsAreGiven expects it
// back unchanged.
constexpr int DefaultJobs = 7;

ParsedCommandLine parse(const QStringList &arguments)
{
    // storage owns the encoded bytes and argv only points into them, so storage must live until
    // parseCommandLine returns. toLocal8Bit encodes each argument as a real argv would.
    std::vector<QByteArray> storage{"nvpdf2txt"};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<const char *> argv;
    for (const QByteArray &argument : storage)
        argv.push_back(argument.constData());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), DefaultJobs);
}

} // namespace

// Lets QTest columns and QFETCH hold these enum types.
Q_DECLARE_METATYPE(CollisionMode)
Q_DECLARE_METATYPE(RecordFormat)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsWhenOnlyPathsAreGiven();
    void everyOptionIsRead();
    void choicesIgnoreLetterCase_data();
    void choicesIgnoreLetterCase();
    void streamOptionsAreRead_data();
    void streamOptionsAreRead();
    void limitsAndIsolationAreRead_data();
    void limitsAndIsolationAreRead();
    void lastPageMarkerFlagWins_data();
    void lastPageMarkerFlagWins();
    void usageErrorsExitWithTwoAndSayWhy_data();
    void usageErrorsExitWithTwoAndSayWhy();
    void helpAndVersionExitWithZero();
    void pageListProblemNamesTheOffendingItem_data();
    void pageListProblemNamesTheOffendingItem();
};

void CommandLineTest::defaultsWhenOnlyPathsAreGiven()
{
    const ParsedCommandLine parsed = parse({"a.pdf", "folder"});
    QVERIFY(parsed.options);
    const CliOptions &options = *parsed.options;
    QCOMPARE(options.paths, QStringList({"a.pdf", "folder"}));
    QVERIFY(options.outputFolder.isEmpty());
    QVERIFY(!options.pageList);
    QVERIFY(!options.utf16);
    QVERIFY(options.pageMarkers);
    QCOMPARE(options.collision, CollisionMode::Rename);
    QVERIFY(options.passwordFile.isEmpty());
    QCOMPARE(options.jobs, DefaultJobs);
    QVERIFY(!options.quiet);
    QVERIFY(!options.recursive);
    QCOMPARE(options.format, RecordFormat::Text);
    QVERIFY(options.filesFrom.isEmpty());
    QVERIFY(!options.nulSeparated);
    // Neither -o - nor a record format is given, so output goes to files.
    QVERIFY(!writesToStandardOutput(options));
}

void CommandLineTest::everyOptionIsRead()
{
    const ParsedCommandLine parsed =
        parse({"-r", "-q", "-o", "out/dir", "-p", "1, 3-5 8", "--encoding", "utf-16", "--no-page-markers",
               "--on-collision", "skip", "--password-file", "pw.txt", "-j", "3", "--", "-odd.pdf", "b.pdf"});
    QVERIFY(parsed.options);
    const CliOptions &options = *parsed.options;
    QCOMPARE(options.paths, QStringList({"-odd.pdf", "b.pdf"}));
    QCOMPARE(options.outputFolder, QStringLiteral("out/dir"));
    QCOMPARE(options.pageList.value_or(QString()), QStringLiteral("1, 3-5 8"));
    QVERIFY(options.utf16);
    QVERIFY(!options.pageMarkers);
    QCOMPARE(options.collision, CollisionMode::Skip);
    QCOMPARE(options.passwordFile, QStringLiteral("pw.txt"));
    QCOMPARE(options.jobs, 3);
    QVERIFY(options.quiet);
    QVERIFY(options.recursive);
}

void CommandLineTest::streamOptionsAreRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RecordFormat>("format");
    QTest::addColumn<QString>("filesFrom");
    QTest::addColumn<bool>("nulSeparated");
    QTest::addColumn<bool>("toStandardOutput");
    QTest::newRow("pdf from standard input to standard output")
        << QStringList{"-o", "-", "-"} << RecordFormat::Text << "" << false << true;
    // The format name is matched whatever its case. Records go to standard output even without -o
    // -.
    QTest::newRow("records") << QStringList{"--format", "JSONL", "a.pdf"} << RecordFormat::JsonLines << "" << false
                             << true;
    QTest::newRow("list from standard input, NUL-separated")
        << QStringList{"--files-from", "-", "-0", "--format", "jsonl"} << RecordFormat::JsonLines << "-" << true
        << true;
    // The only row that writes files: a list of PDFs converted into a folder.
    QTest::newRow("list from a file into a folder")
        << QStringList{"--files-from", "list.txt", "-o", "out"} << RecordFormat::Text << "list.txt" << false
        << false;
}

void CommandLineTest::streamOptionsAreRead()
{
    QFETCH(QStringList, arguments);
    const ParsedCommandLine parsed = parse(arguments);
    QVERIFY2(parsed.options, parsed.message.c_str());
    QTEST(parsed.options->format, "format");
    QTEST(parsed.options->filesFrom, "filesFrom");
    QTEST(parsed.options->nulSeparated, "nulSeparated");
    QTEST(writesToStandardOutput(*parsed.options), "toStandardOutput");
}

void CommandLineTest::choicesIgnoreLetterCase_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("collision");
    QTest::addColumn<bool>("utf16");
    QTest::addColumn<CollisionMode>("mode");
    QTest::newRow("lower") << "utf-8" << "rename" << false << CollisionMode::Rename;
    QTest::newRow("upper") << "UTF-16" << "OVERWRITE" << true << CollisionMode::Overwrite;
    QTest::newRow("mixed") << "Utf-16" << "Skip" << true << CollisionMode::Skip;
}

void CommandLineTest::choicesIgnoreLetterCase()
{
    QFETCH(QString, encoding);
    QFETCH(QString, collision);
    const ParsedCommandLine parsed = parse({"--encoding", encoding, "--on-collision", collision, "a.pdf"});
    QVERIFY2(parsed.options, parsed.message.c_str());
    QTEST(parsed.options->utf16, "utf16");
    QTEST(parsed.options->collision, "mode");
}

void CommandLineTest::limitsAndIsolationAreRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 0 and 1 stand for false and true when --isolate or --no-isolate is given.
    QTest::addColumn<int>("isolate"); // -1: not given
    QTest::addColumn<QByteArray>("openOptions");
    QTest::addColumn<double>("pageSeconds");
    // Without the options there are no engine open options and pages get 60 seconds.
    QTest::newRow("defaults") << QStringList{} << -1 << QByteArray() << 60.0;
    QTest::newRow("size and fraction") << QStringList{"--max-memory", "512M", "--page-timeout", "0.5", "--isolate"}
                                       << 1 << QByteArray("maxmemory=512M pagetimeout=0.5") << 0.5;
    QTest::newRow("no limits") << QStringList{"--max-memory", "0", "--page-timeout", "0", "--no-isolate"} << 0
                               << QByteArray("maxmemory=0 pagetimeout=0") << 0.0;
    QTest::newRow("last isolation flag wins") << QStringList{"--no-isolate", "--isolate"} << 1 << QByteArray()
                                              << 60.0;
    // This row and the "size beyond 64 bits" row agree with G meaning 2^30 bytes in 64 bits.
    // 17179869183 x 2^30 = 2^64 - 2^30 fits, but one more gives 2^64.
    QTest::newRow("largest size, lower-case unit") << QStringList{"--max-memory", "17179869183g"} << -1
                                                   << QByteArray("maxmemory=17179869183g") << 60.0;
}

void CommandLineTest::limitsAndIsolationAreRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, isolate);
    const ParsedCommandLine parsed = parse(arguments + QStringList{"a.pdf"});
    QVERIFY2(parsed.options, parsed.message.c_str());
    QCOMPARE(parsed.options->isolate.has_value(), isolate >= 0);
    // The flag's value is compared only when it was given at all.
    if (isolate >= 0)
        QCOMPARE(*parsed.options->isolate, isolate == 1);
    QTEST(limitOpenOptions(parsed.options->limits), "openOptions");
    QTEST(pageSeconds(parsed.options->limits), "pageSeconds");
}

void CommandLineTest::lastPageMarkerFlagWins_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<bool>("markers");
    QTest::newRow("on") << QStringList{"--page-markers"} << true;
    QTest::newRow("off") << QStringList{"--no-page-markers"} << false;
    // The two flags override each other, and the last one on the line counts.
    QTest::newRow("off then on") << QStringList{"--no-page-markers", "--page-markers"} << true;
    QTest::newRow("on then off") << QStringList{"--page-markers", "--no-page-markers"} << false;
}

void CommandLineTest::lastPageMarkerFlagWins()
{
    QFETCH(QStringList, flags);
    const ParsedCommandLine parsed = parse(flags + QStringList{"a.pdf"});
    QVERIFY2(parsed.options, parsed.message.c_str());
    QTEST(parsed.options->pageMarkers, "markers");
}

void CommandLineTest::usageErrorsExitWithTwoAndSayWhy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentioned");
    // Each row names a fragment the error message must contain, so a user sees what was wrong.
    QTest::newRow("no path") << QStringList{"-q"} << "PATH";
    QTest::newRow("unknown format") << QStringList{"--format", "xml", "a.pdf"} << "xml";
    QTest::newRow("NUL without list") << QStringList{"-0", "a.pdf"} << "--files-from";
    // Standard input would be needed both for the list of files and for a PDF.
    QTest::newRow("standard input twice") << QStringList{"--files-from", "-", "-o", "-", "-"} << "only once";
    QTest::newRow("pdf from standard input into files") << QStringList{"-"} << "-o -";
    QTest::newRow("records into a folder") << QStringList{"--format", "jsonl", "-o", "out", "a.pdf"} << "-o";
    // UTF-16 is refused for standard output, and the message points to UTF-8.
    QTest::newRow("UTF-16 to standard output") << QStringList{"--encoding", "utf-16", "-o", "-", "a.pdf"}
                                               << "UTF-8";
    // Page list errors quote the offending item.
    QTest::newRow("bad page item") << QStringList{"-p", "1, 5-", "a.pdf"} << "\"5-\"";
    QTest::newRow("page zero") << QStringList{"-p", "0", "a.pdf"} << "\"0\"";
    QTest::newRow("empty page list") << QStringList{"-p", " ", "a.pdf"} << "empty";
    QTest::newRow("unknown encoding") << QStringList{"--encoding", "latin1", "a.pdf"} << "latin1";
    QTest::newRow("unknown collision mode") << QStringList{"--on-collision", "ask", "a.pdf"} << "ask";
    QTest::newRow("no jobs") << QStringList{"-j", "0", "a.pdf"} << "--jobs";
    QTest::newRow("size with an unknown unit") << QStringList{"--max-memory", "2T", "a.pdf"} << "\"2T\"";
    QTest::newRow("size beyond 64 bits") << QStringList{"--max-memory", "17179869184G", "a.pdf"} << "17179869184G";
    QTest::newRow("size with blanks") << QStringList{"--max-memory", "1 G", "a.pdf"} << "\"1 G\"";
    QTest::newRow("option list in a size") << QStringList{"--max-memory", "1G password={x}", "a.pdf"} << "password";
    QTest::newRow("seconds with a unit") << QStringList{"--page-timeout", "5s", "a.pdf"} << "\"5s\"";
    QTest::newRow("negative seconds") << QStringList{"--page-timeout=-1", "a.pdf"} << "\"-1\"";
    // 99999999 seconds is more than 365 x 86400 = 31536000.
    QTest::newRow("seconds beyond a year") << QStringList{"--page-timeout", "99999999", "a.pdf"} << "99999999";
    // A password never comes as a value: the process list would show it.
    QTest::newRow("password as value") << QStringList{"--password", "secret", "a.pdf"} << "--password";
}

void CommandLineTest::usageErrorsExitWithTwoAndSayWhy()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentioned);
    const ParsedCommandLine parsed = parse(arguments);
    QVERIFY(!parsed.options);
    // Every usage error gives no options and the usage exit status.
    QCOMPARE(parsed.exitStatus, ExitUsageError);
    QVERIFY2(QString::fromStdString(parsed.message).contains(mentioned), parsed.message.c_str());
}

void CommandLineTest::helpAndVersionExitWithZero()
{
    const ParsedCommandLine help = parse({"--help"});
    QVERIFY(!help.options);
    QCOMPARE(help.exitStatus, 0);
    const QString helpText = QString::fromStdString(help.message);
    // The help text must cover these sections and the password sources.
    for (const char *expected : {"--password-file", "NVPDF_PASSWORD", "Examples:", "Exit status"})
        QVERIFY2(helpText.contains(QLatin1String(expected)), expected);

    const ParsedCommandLine version = parse({"--version"});
    QVERIFY(!version.options);
    QCOMPARE(version.exitStatus, 0);
    // The version line starts with the program's name and a space.
    QVERIFY(QString::fromStdString(version.message).startsWith(QLatin1String("nvpdf2txt ")));
}

void CommandLineTest::pageListProblemNamesTheOffendingItem_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("problem"); // a fragment; empty: the list is valid
    QTest::newRow("items and blanks") << "1, 3-5 8" << "";
    // A backwards range such as 7-2 is accepted as it stands.
    QTest::newRow("backwards range") << "7-2" << "";
    QTest::newRow("leading zeros") << "0009" << "";
    // Blanks split "5 - 7" into separate items, and the lone hyphen is the one rejected.
    QTest::newRow("blanks around hyphen") << "5 - 7" << "\"-\"";
    QTest::newRow("too many hyphens") << "1, 1-2-3" << "\"1-2-3\"";
    // Page numbers above 9999 are refused.
    QTest::newRow("above 9999") << "2 10000" << "\"10000\"";
    QTest::newRow("leading comma") << ",5" << "stray comma";
    QTest::newRow("double comma") << "1,,2" << "stray comma";
    QTest::newRow("trailing comma") << "5," << "stray comma";
    QTest::newRow("white space only") << " \t " << "empty";
}

void CommandLineTest::pageListProblemNamesTheOffendingItem()
{
    QFETCH(QString, list);
    QFETCH(QString, problem);
    const QString found = pageListProblem(list);
    // An empty expectation requires an empty result. Otherwise the problem text only has to
    // contain the fragment.
    if (problem.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
