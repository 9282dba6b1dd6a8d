// Runs the built nvpdf2txt on fixture PDFs, as a script would.
#include "DeepFolder.h"
#include "HostilePdf.h"
#include "PdfFixture.h"

#include <QtTest>

#include <csignal>

#include <unistd.h>

using namespace std::string_literals;

namespace {

// The result of one run. exitCode is -1 when the process did not end normally, for example when a
// signal killed it. outBytes keeps standard output undecoded for byte-exact comparisons.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

// A scratch folder with fixture files, in which the program runs.
class Workspace {
public:
    // An empty relative path gives the temporary folder itself, which is also the working
    // directory of every run.
    QString path(const QString &relative = {}) const { return m_dir.filePath(relative); }

    // Each inner list holds the paragraphs of one page.
    void pdf(const QString &relative, const std::vector<std::vector<std::string>> &pages)
    {
        fixture::PdfSpec content;
        content.pages = pages;
        write(relative, content);
    }
    void text(const QString &relative, const std::string &paragraph) { pdf(relative, {{paragraph}}); }
    // Only a user password is set; the page holds the single paragraph.
    void encrypted(const QString &relative, const std::string &paragraph, const std::string &password,
                   fixture::Encryption encryption)
    {
        fixture::PdfSpec content;
        content.pages = {{paragraph}};
        content.encryption = encryption;
        content.userPassword = password;
        write(relative, content);
    }
    // Tests later look for the text "Page N" in the output of these files.
    void numbered(const QString &relative, int pages)
    {
        makeParent(relative);
        // A failing QVERIFY returns only from this helper, so the calling test goes on and fails
        // at its own checks.
        QVERIFY(fixture::writeNumberedPdf(native(relative), pages));
    }
    void bytes(const QString &relative, const std::string &content)
    {
        makeParent(relative);
        QVERIFY(fixture::writeBytes(native(relative), content));
    }
    QByteArray read(const QString &relative) const
    {
        return QByteArray::fromStdString(fixture::readBytes(native(relative)));
    }
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    // The writer gets the native path and must report success; this lets a test pass in fixture
    // writers that take extra arguments.
    void hostile(const QString &relative, const std::function<bool(const std::string &)> &write)
    {
        makeParent(relative);
        QVERIFY(write(native(relative)));
    }

    // Every entry of a folder, hidden ones included.
    QStringList entries(const QString &relative) const
    {
        // Hidden and System make a leftover dot-named temporary file visible, so a comparison with
        // the expected list catches it.
        return QDir(path(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Every .txt file under the workspace, relative and sorted.
    QStringList textFiles(const QString &under = {}) const
    {
        QStringList found;
        // Names are made relative to under, so they compare directly with expected lists. A
        // missing folder yields an empty list.
        QDirIterator files(path(under), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(QDir(path(under)).relativeFilePath(files.next()));
        // Sorting removes the dependence on the order of directory iteration.
        found.sort();
        return found;
    }

    // input goes to standard input, which then closes.
    Run run(const QStringList &arguments, const QProcessEnvironment &environment = cleanEnvironment(),
            const QByteArray &input = {}) const
    {
        QProcess process;
        start(process, arguments, environment, input);
        // The result is still built after a timeout, so the test's own checks report the failure.
        if (!process.waitForFinished(120000))
            qWarning("nvpdf2txt did not finish");
        return finished(process);
    }

    void start(QProcess &process, const QStringList &arguments,
               const QProcessEnvironment &environment = cleanEnvironment(), const QByteArray &input = {}) const
    {
        // NVPDF2TXT_PATH is a build-time macro naming the program under test.
        process.setProgram(QStringLiteral(NVPDF2TXT_PATH));
        process.setArguments(arguments);
        // Relative arguments such as "in" or "-o out" therefore resolve inside the workspace.
        process.setWorkingDirectory(path());
        process.setProcessEnvironment(environment);
        process.start();
        // Closing the channel after even an empty input means a program reading standard input
        // sees end of file instead of waiting.
        process.write(input);
        process.closeWriteChannel(); // standard input is no terminal: never a prompt
        QVERIFY(process.waitForStarted());
    }

    static Run finished(QProcess &process)
    {
        // Standard output is read once and kept both decoded and raw. A crash exit is turned into
        // -1, so such a run never meets an exitCode check of 0, 1 or 2.
        const QByteArray out = process.readAllStandardOutput();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromLocal8Bit(out),
                QString::fromLocal8Bit(process.readAllStandardError()), out};
    }

    static QProcessEnvironment cleanEnvironment()
    {
        // A password left in the tester's own environment could otherwise unlock fixtures; tests
        // that need one insert it themselves.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("NVPDF_PASSWORD"));
        return environment;
    }

private:
    // The fixture writers take byte paths, so the path is encoded with the local 8-bit file name
    // encoding.
    std::string native(const QString &relative) const { return QFile::encodeName(path(relative)).toStdString(); }
    // Creates missing parent folders, so a fixture such as in/sub/deeper/d.pdf needs no separate
    // mkpath.
    void makeParent(const QString &relative) const { QDir().mkpath(QFileInfo(path(relative)).path()); }
    void write(const QString &relative, const fixture::PdfSpec &content)
    {
        makeParent(relative);
        QVERIFY(fixture::writePdf(native(relative), content));
    }

    // QTemporaryDir removes the folder and its contents when the Workspace is destroyed.
    QTemporaryDir m_dir;
};

// Writes each UTF-16 code unit low byte first; 'H' (0x0048) becomes 0x48 0x00.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xff));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString pageMarker(int page)
{
    // pageMarker(1) gives 61 hyphens, "page 1", then 61 hyphens again.
    const QString hyphens(61, u'-');
    return hyphens + QStringLiteral("page %1").arg(page) + hyphens;
}

// "K/M converted" of a summary as K, or -1.
int convertedCount(const QString &summary)
{
    // MultilineOption lets ^ and $ match at each line, so the count line is found anywhere in the
    // output; "3/60 converted" gives 3.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d+)/\\d+ converted$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(summary);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The parent's process number from /proc/PID/stat; -1 when it is gone.
qint64 parentOf(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The process may end between the listing of /proc and this open, which gives -1.
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold blanks; the fields after it do not.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : -1;
}

bool holdsOpen(const QString &pid, const QString &fileName)
{
    QDirIterator descriptors(QStringLiteral("/proc/%1/fd").arg(pid), QDir::Files | QDir::System);
    while (descriptors.hasNext()) {
        // The match needs a '/' before the name, so "slow.pdf" does not match a file named
        // "notslow.pdf".
        if (QFileInfo(descriptors.next()).symLinkTarget().endsWith(u'/' + fileName))
            return true;
    }
    return false;
}

// A child of parent that has fileName open, polled for up to a minute; -1
// when none shows up.
pid_t childReading(qint64 parent, const QString &fileName)
{
    // The child may not exist yet, or may not yet hold the file open, so /proc is rescanned every
    // 10 ms.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({"[0-9]*"}, QDir::Dirs)) {
            // Requiring the parent rules out unrelated processes that happen to hold a file of
            // that name.
            if (parentOf(pid) == parent && holdsOpen(pid, fileName))
                return static_cast<pid_t>(pid.toLongLong());
        }
        QThread::msleep(10);
    }
    return -1;
}

} // namespace

// On failure, the message is the program's standard output and standard error, so the report shows
// what the program said.
#define VERIFY_RUN(condition, run) QVERIFY2(condition, qPrintable((run).out + (run).err))

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void foldersGiveTheirPdfsAndRecursionTheSubFolders_data();
    void foldersGiveTheirPdfsAndRecursionTheSubFolders();
    void usageErrorsWriteNothing_data();
    void usageErrorsWriteNothing();
    void outputGoesIntoANewNestedFolder();
    void pageListChoosesPagesInItsOrder();
    void collisionModes_data();
    void collisionModes();
    void encodingAndMarkersGiveTheExactBytes_data();
    void encodingAndMarkersGiveTheExactBytes();
    void passwordFromFileOrEnvironment_data();
    void passwordFromFileOrEnvironment();
    void encryptedWithoutUsablePasswordIsSkipped_data();
    void encryptedWithoutUsablePasswordIsSkipped();
    void damagedPdfDoesNotStopTheOthers();
    void twoJobsWriteWhatOneJobWrites();
    void interruptStopsCleanlyWithASummary_data();
    void interruptStopsCleanlyWithASummary();
    void standardInputToStandardOutput();
    void filesFromListTakesOddNames_data();
    void filesFromListTakesOddNames();
    void isolatedFileThatDiesCostsOnlyItself_data();
    void isolatedFileThatDiesCostsOnlyItself();
    void limitsReachTheEngine_data();
    void limitsReachTheEngine();
    void cannotOpenSaysWhy_data();
    void cannotOpenSaysWhy();
    void namesAreKeptWhole_data();
    void namesAreKeptWhole();
    void unreadableFoldersFailTheRun_data();
    void unreadableFoldersFailTheRun();
};

void ProgramTest::foldersGiveTheirPdfsAndRecursionTheSubFolders_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("outputs");
    // Only top-level PDFs count, including the upper-case B.PDF but not notes.md. The
    // case-sensitive sort puts "B.txt" before "a.txt".
    QTest::newRow("folder only") << QStringList{} << QStringList{"B.txt", "a.txt"};
    // Files from subfolders, including folder.pdf/e.pdf, all land directly in out without their
    // folder path.
    QTest::newRow("recursive") << QStringList{"-r"} << QStringList{"B.txt", "a.txt", "c.txt", "d.txt", "e.txt"};
}

void ProgramTest::foldersGiveTheirPdfsAndRecursionTheSubFolders()
{
    QFETCH(QStringList, options);
    Workspace space;
    space.text("in/a.pdf", "A");
    space.text("in/B.PDF", "B");
    space.bytes("in/notes.md", "not a PDF");
    space.text("in/sub/c.pdf", "C");
    space.text("in/sub/deeper/d.pdf", "D");
    space.text("in/folder.pdf/e.pdf", "E"); // a folder named like a PDF is no file to convert

    // A file named again, here beside its folder, is converted once.
    const Run run = space.run(options + QStringList{"-o", "out", "in", "./in/a.pdf"});

    VERIFY_RUN(run.exitCode == 0, run);
    // a.pdf is named twice, yet the expected list holds a single a.txt and no a_1.txt.
    QTEST(space.textFiles("out"), "outputs");
}

void ProgramTest::usageErrorsWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentioned");
    // The bad item is expected in the message, quoted here as "x".
    QTest::newRow("invalid page list") << QStringList{"-p", "2, x", "-o", "out", "in"} << "\"x\"";
    QTest::newRow("missing path") << QStringList{"-o", "out", "in", "in/none.pdf"} << "in/none.pdf";
    // in/a.pdf is a file, so no folder can be made below it.
    QTest::newRow("output folder is a file") << QStringList{"-o", "in/a.pdf/out", "in"} << "in/a.pdf/out";
    QTest::newRow("unreadable password file")
        << QStringList{"--password-file", "no-such-file", "-o", "out", "in"} << "no-such-file";
    // A device would be read forever.
    QTest::newRow("password file is a device")
        << QStringList{"--password-file", "/dev/zero", "-o", "out", "in"} << "/dev/zero";
}

void ProgramTest::usageErrorsWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mentioned);
    Workspace space;
    space.text("in/a.pdf", "A");
    space.text("in/b.pdf", "B");

    const Run run = space.run(arguments);

    // Exit status 2 marks a usage error, apart from 1, which other tests expect when single files
    // fail.
    VERIFY_RUN(run.exitCode == 2, run);
    VERIFY_RUN(run.err.contains(mentioned), run);
    // No .txt anywhere and no out folder: the arguments are expected to be checked before anything
    // is converted or created.
    QCOMPARE(space.textFiles(), QStringList());
    QVERIFY(!space.exists("out"));
}

void ProgramTest::outputGoesIntoANewNestedFolder()
{
    Workspace space;
    space.text("in/a.pdf", "Nested output");

    // None of the three folders exist before the run.
    const Run run = space.run({"-o", "new/deeper/still", "in/a.pdf"});

    VERIFY_RUN(run.exitCode == 0, run);
    QCOMPARE(space.textFiles(), QStringList({"new/deeper/still/a.txt"}));
    QVERIFY(space.read("new/deeper/still/a.txt").contains("Nested output"));
    // The summary is the first line of standard output.
    QVERIFY(run.out.startsWith(QLatin1String("1/1 converted\n")));
}

void ProgramTest::pageListChoosesPagesInItsOrder()
{
    Workspace space;
    space.numbered("a.pdf", 5);

    // The expected order is 4, 1, 2: items keep their listed order, while the reversed range 2-1
    // gives page 1 before page 2. Pages 3 and 5 are left out.
    const Run run = space.run({"-p", "4 2-1", "a.pdf"});

    VERIFY_RUN(run.exitCode == 0, run);
    const QByteArray text = space.read("a.txt");
    const qsizetype page4 = text.indexOf("Page 4");
    const qsizetype page1 = text.indexOf("Page 1");
    const qsizetype page2 = text.indexOf("Page 2");
    // Text offsets give the order of the pages in the file.
    QVERIFY(page4 >= 0 && page1 > page4 && page2 > page1);
    QVERIFY(!text.contains("Page 3"));
    QVERIFY(!text.contains("Page 5"));
}

void ProgramTest::collisionModes_data()
{
    QTest::addColumn<QString>("mode");
    // What out/doc.txt, out/doc_1.txt and out/doc_2.txt hold afterwards
    // ("" when the file is absent).
    QTest::addColumn<QStringList>("contents");
    // Rename keeps the old file and numbers both new ones. Overwrite replaces doc.txt with Alpha,
    // but Beta goes to doc_1 because it would clash with Alpha. Skip leaves only the old file.
    QTest::newRow("rename") << "rename" << QStringList{"old", "Alpha", "Beta"};
    QTest::newRow("overwrite") << "overwrite" << QStringList{"Alpha", "Beta", ""};
    QTest::newRow("skip") << "skip" << QStringList{"old", "", ""};
}

void ProgramTest::collisionModes()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, contents);
    Workspace space;
    space.text("one/doc.pdf", "Alpha");
    space.text("two/doc.pdf", "Beta");
    space.bytes("out/doc.txt", "old");

    const Run run = space.run({"--on-collision", mode, "-o", "out", "one/doc.pdf", "two/doc.pdf"});

    VERIFY_RUN(run.exitCode == 0, run);
    const QStringList names{"out/doc.txt", "out/doc_1.txt", "out/doc_2.txt"};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString expected = contents.at(i);
        // An empty entry means the file must be absent; "old" must match exactly; converted files
        // carry more than the paragraph, so only containment is checked.
        if (expected.isEmpty()) {
            QVERIFY2(!space.exists(names.at(i)), qPrintable(names.at(i)));
        } else if (expected == QLatin1String("old")) {
            QCOMPARE(space.read(names.at(i)), QByteArray("old"));
        } else {
            QVERIFY2(space.read(names.at(i)).contains(expected.toLatin1()), qPrintable(names.at(i)));
        }
    }
    // Skipping is no failure: exit status 0 is expected in every mode.
    if (mode == QLatin1String("skip"))
        VERIFY_RUN(run.out.contains(QLatin1String("two/doc.pdf: skipped, output exists")), run);
}

void ProgramTest::encodingAndMarkersGiveTheExactBytes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("bytes");
    // Output files use CRLF line ends, and each paragraph is followed by a blank line.
    const QString paragraph = QStringLiteral("Hello world\r\n\r\n");
    const QString marked = pageMarker(1) + QStringLiteral("\r\n\r\n") + paragraph;
    // The default is UTF-8 with its three-byte byte order mark and page markers.
    QTest::newRow("utf-8 with markers (default)") << QStringList{} << QByteArray("\xEF\xBB\xBF") + marked.toUtf8();
    QTest::newRow("utf-8 without markers") << QStringList{"--no-page-markers"}
                                           << QByteArray("\xEF\xBB\xBF") + paragraph.toUtf8();
    // UTF-16 output is little-endian and starts with the byte order mark FF FE.
    QTest::newRow("utf-16 with markers") << QStringList{"--encoding", "utf-16"}
                                         << QByteArray("\xFF\xFE") + utf16le(marked);
    QTest::newRow("utf-16 without markers") << QStringList{"--encoding", "utf-16", "--no-page-markers"}
                                            << QByteArray("\xFF\xFE") + utf16le(paragraph);
}

void ProgramTest::encodingAndMarkersGiveTheExactBytes()
{
    QFETCH(QStringList, options);
    Workspace space;
    space.text("a.pdf", "Hello world");

    const Run run = space.run(options + QStringList{"a.pdf"});

    VERIFY_RUN(run.exitCode == 0, run);
    // The whole file is compared, so any extra byte fails.
    QTEST(space.read("a.txt"), "bytes");
}

void ProgramTest::passwordFromFileOrEnvironment_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("isolation");
    QTest::newRow("password file") << true << "--no-isolate";
    QTest::newRow("environment") << false << "--no-isolate";
    // The children get the password over their channel, never from their environment.
    QTest::newRow("password file, children") << true << "--isolate";
    QTest::newRow("environment, children") << false << "--isolate";
}

void ProgramTest::passwordFromFileOrEnvironment()
{
    QFETCH(bool, fromFile);
    // Braces, a backslash and a blank would change an unquoted option list.
    const std::string password = "pa ss}{\\word";
    Workspace space;
    // Two encryption schemes under the same password, plus a plain file that must convert in the
    // same run.
    space.encrypted("aes.pdf", "Behind AES", password, fixture::Encryption::Aes256);
    space.encrypted("rc4.pdf", "Behind RC4", password, fixture::Encryption::Rc4_128);
    space.text("plain.pdf", "In the clear");
    QProcessEnvironment environment = Workspace::cleanEnvironment();
    QFETCH(QString, isolation);
    QStringList arguments{isolation, "aes.pdf", "rc4.pdf", "plain.pdf"};
    if (fromFile) {
        // The file has a second line, and the run only succeeds if the password is taken from the
        // first line without its newline.
        space.bytes("secret/pw.txt", password + "\nsecond line\n");
        // The "=" form of the option is used here.
        arguments.prepend(QStringLiteral("--password-file=secret/pw.txt"));
    } else {
        environment.insert(QStringLiteral("NVPDF_PASSWORD"), QString::fromStdString(password));
    }

    const Run run = space.run(arguments, environment);

    VERIFY_RUN(run.exitCode == 0, run);
    QVERIFY(space.read("aes.txt").contains("Behind AES"));
    QVERIFY(space.read("rc4.txt").contains("Behind RC4"));
    QVERIFY(space.read("plain.txt").contains("In the clear"));
    // "ss}{" is a piece of the password that nothing else prints, so finding it would mean the
    // password leaked into the output.
    QVERIFY(!(run.out + run.err).contains(QStringLiteral("ss}{")));
}

void ProgramTest::encryptedWithoutUsablePasswordIsSkipped_data()
{
    QTest::addColumn<QString>("password"); // in NVPDF_PASSWORD; empty: none at all
    QTest::newRow("no password") << "";
    QTest::newRow("wrong password") << "nope";
}

void ProgramTest::encryptedWithoutUsablePasswordIsSkipped()
{
    QFETCH(QString, password);
    Workspace space;
    space.encrypted("locked.pdf", "Behind AES", "right", fixture::Encryption::Aes256);
    space.text("plain.pdf", "In the clear");
    QProcessEnvironment environment = Workspace::cleanEnvironment();
    // An empty row value leaves the variable unset instead of setting it to an empty value.
    if (!password.isEmpty())
        environment.insert(QStringLiteral("NVPDF_PASSWORD"), password);

    const Run run = space.run({"locked.pdf", "plain.pdf"}, environment);

    // Exit status 1 together with "1/2 converted": one file failed while the other was converted.
    VERIFY_RUN(run.exitCode == 1, run);
    VERIFY_RUN(run.out.startsWith(QLatin1String("1/2 converted\n")), run);
    VERIFY_RUN(run.out.contains(QLatin1String("locked.pdf: password missing or wrong")), run);
    QCOMPARE(space.textFiles(), QStringList({"plain.txt"}));
}

void ProgramTest::damagedPdfDoesNotStopTheOthers()
{
    Workspace space;
    space.text("in/1-good.pdf", "First good");
    // Starts like a PDF but holds no objects; the next file is empty.
    space.bytes("in/2-garbage.pdf", "%PDF-1.7\nthis is no PDF at all\n");
    space.bytes("in/3-empty.pdf", "");
    space.text("in/4-good.pdf", "Second good");

    // Two jobs run at once, and both good files must still be converted.
    const Run run = space.run({"-j", "2", "in"});

    VERIFY_RUN(run.exitCode == 1, run);
    VERIFY_RUN(run.out.startsWith(QLatin1String("2/4 converted\n")), run);
    VERIFY_RUN(run.out.contains(QLatin1String("in/2-garbage.pdf: cannot open")), run);
    VERIFY_RUN(run.out.contains(QLatin1String("in/3-empty.pdf: cannot open")), run);
    // Files that fail leave no output behind.
    QCOMPARE(space.textFiles(), QStringList({"in/1-good.txt", "in/4-good.txt"}));
    QVERIFY(space.read("in/4-good.txt").contains("Second good"));
}

void ProgramTest::twoJobsWriteWhatOneJobWrites()
{
    Workspace space;
    // The files have 10 to 60 pages, so under -j 2 they finish out of listed order.
    for (int i = 1; i <= 6; ++i)
        space.numbered(QStringLiteral("in/n%1.pdf").arg(i), 10 * i);
    space.text("in/a/same.pdf", "First of the same name");
    space.text("in/b/same.pdf", "Second of the same name");
    space.encrypted("in/locked.pdf", "Locked", "pw", fixture::Encryption::Aes256);

    const Run one = space.run({"-r", "-j", "1", "-o", "out1", "in"});
    const Run two = space.run({"-r", "-j", "2", "-o", "out2", "in"});

    VERIFY_RUN(one.exitCode == 1, one); // the locked file
    QCOMPARE(two.exitCode, one.exitCode);
    // Standard output must be identical, so the summary and per-file lines do not depend on which
    // job finished first.
    QCOMPARE(two.out, one.out);
    const QStringList files = space.textFiles("out1");
    // Eight outputs: six numbered files and the two same.pdf; the locked file gives none.
    QCOMPARE(files.size(), 8);
    QCOMPARE(space.textFiles("out2"), files);
    for (const QString &file : files)
        QVERIFY2(space.read("out1/" + file) == space.read("out2/" + file), qPrintable(file));
    // In both runs, the numbered name goes to the one in folder b, which comes second.
    QVERIFY(space.read("out1/same_1.txt").contains("Second of the same name"));
}

void ProgramTest::interruptStopsCleanlyWithASummary_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl-C") << int(SIGINT);
    QTest::newRow("stop request") << int(SIGTERM);
    QTest::newRow("terminal closed") << int(SIGHUP);
}

void ProgramTest::interruptStopsCleanlyWithASummary()
{
    QFETCH(int, signal);
    Workspace space;
    // Sixty copies of a 200-page file make the run last long enough to be interrupted midway. The
    // two-digit, zero-padded names sort as f01 to f60.
    constexpr int files = 60;
    space.numbered("in/f01.pdf", 200);
    for (int i = 2; i <= files; ++i)
        QVERIFY(QFile::copy(space.path("in/f01.pdf"), space.path(QStringLiteral("in/f%1.pdf").arg(i, 2, 10, QChar(u'0')))));

    QProcess process;
    space.start(process, {"-j", "2", "-o", "out", "in"});
    // Without a terminal there is one progress line per finished file; once
    // the first is there, the run is well under way.
    process.setReadChannel(QProcess::StandardError);
    QByteArray progress;
    // The loop also stops if the program ends early; the check after it then fails.
    while (!progress.contains('\n') && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        progress += process.readAllStandardError();
    }
    QCOMPARE(process.state(), QProcess::Running);
    // The signal goes only to the main program, not to any child.
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(120000));

    const Run run = Workspace::finished(process);
    QCOMPARE(run.exitCode, 1);
    const int converted = convertedCount(run.out);
    // At least one file was done when the signal came, and not all of them.
    VERIFY_RUN(converted >= 1 && converted < files, run);
    // "files?" accepts both "1 file" and "N files".
    VERIFY_RUN(run.out.contains(QRegularExpression(QStringLiteral("^Interrupted: \\d+ files? not started$"),
                                                   QRegularExpression::MultilineOption)),
               run);
    // Only converted files remain: no file started after the signal, and
    // the part written of a stopped file is gone.
    QCOMPARE(space.textFiles("out").size(), converted);
}

void ProgramTest::standardInputToStandardOutput()
{
    Workspace space;
    space.pdf("a.pdf", {{"First paragraph", "Second"}, {"Page two"}});
    // A normal run to a file gives the reference text.
    QVERIFY(space.run({"-o", "files", "a.pdf"}).exitCode == 0);
    QByteArray expected = space.read("files/a.txt").mid(3); // without the byte order mark
    // Text on standard output is expected without a byte order mark and with LF line ends.
    expected.replace("\r\n", "\n");

    // "-" as a source reads the PDF from standard input, and "-o -" sends the text to standard
    // output.
    const Run run = space.run({"-o", "-", "-"}, Workspace::cleanEnvironment(), space.read("a.pdf"));

    VERIFY_RUN(run.exitCode == 0, run);
    QCOMPARE(run.outBytes, expected);
    // With the text on standard output, the summary is expected on standard error.
    VERIFY_RUN(run.err.contains(QLatin1String("1/1 converted")), run);
    QCOMPARE(space.textFiles(), QStringList({"files/a.txt"})); // nothing written beside the run
}

void ProgramTest::filesFromListTakesOddNames_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("outputs");
    // The blank line is expected to be ignored. "$(touch x)" would create x if the name ever
    // reached a shell, which the last check rules out.
    QTest::newRow("lines from a file") << QStringList{"--files-from", "list"}
                                       << QByteArray("in/with blanks .pdf\n\nin/$(touch x).pdf\n")
                                       << QStringList{"$(touch x).txt", "with blanks .txt"};
    // The ""s literal keeps the embedded NUL bytes, which a plain C string would cut off at the
    // first NUL. -0 lets a name contain a newline.
    QTest::newRow("NUL-separated from standard input")
        << QStringList{"--files-from", "-", "-0"}
        << QByteArray::fromStdString("in/two\nlines.pdf\0in/with blanks .pdf\0"s)
        << QStringList{"two\nlines.txt", "with blanks .txt"};
}

void ProgramTest::filesFromListTakesOddNames()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, list);
    Workspace space;
    space.text("in/with blanks .pdf", "Blanks");
    space.text("in/two\nlines.pdf", "Two lines");
    space.text("in/$(touch x).pdf", "Not a command");
    space.bytes("list", list.toStdString());

    // The list goes both into the file and to standard input; each row reads it from one of them.
    const Run run = space.run(options + QStringList{"-o", "out"}, Workspace::cleanEnvironment(), list);

    VERIFY_RUN(run.exitCode == 0, run);
    // Sorted by code unit: '$' and 't' come before 'w'.
    QTEST(space.textFiles("out"), "outputs");
    QVERIFY(!space.exists("x"));
}

// The child converting slow.pdf, a page that runs until stopped, is ended
// from outside as a crash, the out-of-memory killer or a hang would end it.
void ProgramTest::isolatedFileThatDiesCostsOnlyItself_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("pageTimeout");
    QTest::addColumn<QString>("reason");
    // Each reason is matched as a prefix, since the full message goes on after the signal number.
    QTest::newRow("crash") << int(SIGSEGV) << "0" << "engine failed (the converter crashed (signal 11";
    QTest::newRow("abort") << int(SIGABRT) << "0" << "engine failed (the converter crashed (signal 6";
    QTest::newRow("killed from outside") << int(SIGKILL) << "0" << "engine failed (the converter was killed (signal 9";
    // Stopped, it neither works nor ends: (2 pages + 2) x 2 s + 5 s later it is killed.
    QTest::newRow("hang") << int(SIGSTOP) << "2" << "engine failed (killed after 13 s without a result)";
}

void ProgramTest::isolatedFileThatDiesCostsOnlyItself()
{
    QFETCH(int, signal);
    QFETCH(QString, pageTimeout);
    Workspace space;
    // Biggest first, one at a time: the child that converted big.pdf goes
    // on with slow.pdf and dies; tiny.pdf gets a new one.
    space.numbered("in/big.pdf", 40);
    // Its size lies between big.pdf and tiny.pdf, which the checks below make sure of.
    space.hostile("in/slow.pdf", [](const std::string &path) { return fixture::writeFormFanOutPdf(path, 20, 4); });
    space.text("in/tiny.pdf", "Good");
    // These size checks keep the order described above true if the fixtures change.
    QVERIFY(QFileInfo(space.path("in/big.pdf")).size() > QFileInfo(space.path("in/slow.pdf")).size());
    QVERIFY(QFileInfo(space.path("in/slow.pdf")).size() > QFileInfo(space.path("in/tiny.pdf")).size());

    QProcess process;
    // The address sanitizer would turn the crash into an exit status.
    QProcessEnvironment environment = Workspace::cleanEnvironment();
    // handle_segv=0 is appended to any ASAN_OPTIONS already set, separated by a colon.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":handle_segv=0");
    // A folder among the sources: files are converted in children by default.
    space.start(process, {"-j", "1", "--page-timeout", pageTimeout, "-o", "out", "in"}, environment);
    // The child holding slow.pdf open is the converter child, which the test kills or stops from
    // outside.
    const pid_t child = childReading(process.processId(), QStringLiteral("slow.pdf"));
    QVERIFY(child > 0);
    // Only the child gets the signal; the parent must notice, report the file and go on.
    QCOMPARE(::kill(child, signal), 0);
    QVERIFY(process.waitForFinished(120000));

    const Run run = Workspace::finished(process);
    VERIFY_RUN(run.exitCode == 1, run);
    // big.pdf and tiny.pdf are converted; only slow.pdf fails.
    VERIFY_RUN(run.out.startsWith(QLatin1String("2/3 converted\n")), run);
    QFETCH(QString, reason);
    VERIFY_RUN(run.out.contains(QStringLiteral("in/slow.pdf: ") + reason), run);
    // Nothing half-written stays, not even the temporary file of the child.
    QCOMPARE(space.entries("out"), QStringList({"big.txt", "tiny.txt"}));
    QVERIFY(space.read("out/tiny.txt").contains("Good"));
}

void ProgramTest::limitsReachTheEngine_data()
{
    QTest::addColumn<QStringList>("limit");
    QTest::addColumn<QString>("reason");
    QTest::newRow("memory") << QStringList{"--max-memory", "48M"} << "needs more memory than the limit of 48 MiB";
    // A one-second limit per page.
    QTest::newRow("time") << QStringList{"--page-timeout", "1"} << "took longer than the limit of 1 s";
}

void ProgramTest::limitsReachTheEngine()
{
    QFETCH(QStringList, limit);
    Workspace space;
    space.hostile("in/flood.pdf", [](const std::string &path) { return fixture::writeStateFloodPdf(path, 1000000); });
    space.hostile("in/fan.pdf", [](const std::string &path) { return fixture::writeFormFanOutPdf(path, 20, 4); });
    // The flood needs no time and the fan-out no memory: one limit, one file.
    const QString failing = limit.first() == QLatin1String("--max-memory") ? "flood" : "fan";

    // The output folder is named after the option, so the two modes write to separate folders.
    for (const QString &isolation : {QStringLiteral("--isolate"), QStringLiteral("--no-isolate")}) {
        const Run run = space.run(limit + QStringList{isolation, "-o", isolation, "in/" + failing + ".pdf"});
        VERIFY_RUN(run.exitCode == 1, run);
        QFETCH(QString, reason);
        // A page that hits a limit is expected to be reported with its reason, while the file
        // still gets an output.
        VERIFY_RUN(run.out.contains(QStringLiteral("1 page could not be read (")) && run.out.contains(reason), run);
        // Page 2 still reaches the output, so only the page that hit the limit is lost.
        QVERIFY(space.read(isolation + "/" + failing + ".txt").contains("Page 2"));
    }
}

void ProgramTest::cannotOpenSaysWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a PDF") << "text.pdf" << "cannot open (File 'in/text.pdf' is not a PDF document)";
    QTest::newRow("damaged") << "damaged.pdf" << "cannot open (Cannot open PDF document: no objects found)";
    QTest::newRow("wrong password") << "locked.pdf" << "password missing or wrong (The password does not open";
    QTest::newRow("no permission") << "private.pdf" << "cannot open (Cannot open file 'in/private.pdf': Permission denied)";
}

void ProgramTest::cannotOpenSaysWhy()
{
    QFETCH(QString, file);
    // Permission bits do not stop the superuser, so that row would not fail as expected.
    if (file == QLatin1String("private.pdf") && ::geteuid() == 0)
        QSKIP("the superuser reads every file");
    Workspace space;
    space.bytes("in/text.pdf", "Plain text, no PDF at all\n");
    space.bytes("in/damaged.pdf", "%PDF-1.7\nno object follows\n");
    space.encrypted("in/locked.pdf", "Locked", "right", fixture::Encryption::Aes256);
    space.text("in/private.pdf", "Private");
    // Only write permission is left, so the owner cannot read the file.
    QVERIFY(QFile::setPermissions(space.path("in/private.pdf"), QFileDevice::WriteOwner));
    // The wrong password makes locked.pdf fail with the engine's reason in parentheses.
    space.bytes("pw", "wrong\n");

    for (const QString &isolation : {QStringLiteral("--isolate"), QStringLiteral("--no-isolate")}) {
        const Run run = space.run({isolation, "--password-file", "pw", "-o", "out", "in/" + file});
        VERIFY_RUN(run.exitCode == 1, run);
        QFETCH(QString, reason);
        // The expected text is, for example, "in/text.pdf: cannot open (File 'in/text.pdf' is not
        // a PDF document)".
        VERIFY_RUN(run.out.contains(QStringLiteral("in/%1: %2").arg(file, reason)), run);
    }
}

// Names are bytes: one that is no UTF-8, a backslash, a name that has no
// room for its "_1". taken names an output present before the run.
void ProgramTest::namesAreKeptWhole_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("taken");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9.pdf") << QByteArray() << QByteArray("caf\xe9.txt");
    QTest::newRow("backslash") << QByteArray("back\\slash.pdf") << QByteArray() << QByteArray("back\\slash.txt");
    // The 251-byte stem plus ".pdf" is 255 bytes. Adding "_1" would give 257, so the stem is
    // expected to shrink to 249 bytes: 249 + 2 + 4 = 255.
    QTest::newRow("255 bytes and taken") << QByteArray(251, 'a') + ".pdf" << QByteArray(251, 'a') + ".txt"
                                         << QByteArray(249, 'a') + "_1.txt";
}

void ProgramTest::namesAreKeptWhole()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, taken);
    QFETCH(QByteArray, output);
    Workspace space;
    space.text("in/plain.pdf", "Odd name");
    const QByteArray in = QFile::encodeName(space.path("in/"));
    // POSIX rename takes the raw bytes, so names that are not UTF-8 can be made; a QString path
    // could not carry them.
    QCOMPARE(::rename((in + "plain.pdf").constData(), (in + source).constData()), 0);
    QVERIFY(QDir().mkpath(space.path("out")));
    const QByteArray out = QFile::encodeName(space.path("out/"));
    if (!taken.isEmpty())
        QVERIFY(fixture::writeBytes((out + taken).toStdString(), "older"));

    const Run run = space.run({"-o", "out", "in"});

    VERIFY_RUN(run.exitCode == 0, run);
    // Raw bytes are compared, since the decoded output may not keep an odd name exact.
    VERIFY_RUN(run.outBytes.startsWith("1/1 converted\n"), run);
    VERIFY_RUN(QByteArray::fromStdString(fixture::readBytes((out + output).toStdString())).contains("Odd name"), run);
    // Qt cannot remove names that are no UTF-8 with the workspace.
    ::unlink((in + source).constData());
    ::unlink((out + output).constData());
}

void ProgramTest::unreadableFoldersFailTheRun_data()
{
    QTest::addColumn<QString>("reason");
    // The row name gives the limit as 4096 bytes, which fixture::DeepFolder's path under in is
    // meant to exceed.
    QTest::newRow("path over 4096 bytes") << "File name too long";
    QTest::newRow("no permission") << "Permission denied";
}

void ProgramTest::unreadableFoldersFailTheRun()
{
    QFETCH(QString, reason);
    Workspace space;
    space.text("in/a.pdf", "Readable");
    std::optional<fixture::DeepFolder> deep;
    if (reason == QLatin1String("Permission denied")) {
        if (::geteuid() == 0)
            QSKIP("the superuser reads every folder");
        QVERIFY(QDir().mkpath(space.path("in/locked")));
        // Only write permission is left, so the folder cannot be listed.
        QVERIFY(QFile::setPermissions(space.path("in/locked"), QFileDevice::WriteOwner));
    } else {
        deep.emplace(QFile::encodeName(space.path("in")).toStdString());
        QVERIFY(deep->ok());
    }

    const Run run = space.run({"-r", "-o", "out", "in"});
    // Permissions are restored before any check can end the test early, so the workspace can be
    // removed.
    QFile::setPermissions(space.path("in/locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    VERIFY_RUN(run.exitCode == 1, run);
    // The unreadable folder is not counted as a file ("1/1"), yet the exit status is still 1.
    VERIFY_RUN(run.out.startsWith(QLatin1String("1/1 converted\n")), run);
    // The system's reason is expected in parentheses after "cannot read".
    VERIFY_RUN(run.out.contains(QStringLiteral(": cannot read (%1)\n").arg(reason)), run);
    QCOMPARE(space.textFiles("out"), QStringList({"a.txt"}));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, whose event handling QProcess uses.
QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
