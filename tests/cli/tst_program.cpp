// Runs the built nvpdf2txt on fixture PDFs, as a script would.
#include "PdfFixture.h"

#include <QtTest>

#include <csignal>

using namespace std::string_literals;

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

// A scratch folder with fixture files, in which the program runs.
class Workspace {
public:
    QString path(const QString &relative = {}) const { return m_dir.filePath(relative); }

    void pdf(const QString &relative, const std::vector<std::vector<std::string>> &pages)
    {
        fixture::PdfSpec content;
        content.pages = pages;
        write(relative, content);
    }
    void text(const QString &relative, const std::string &paragraph) { pdf(relative, {{paragraph}}); }
    void encrypted(const QString &relative, const std::string &paragraph, const std::string &password,
                   fixture::Encryption encryption)
    {
        fixture::PdfSpec content;
        content.pages = {{paragraph}};
        content.encryption = encryption;
        content.userPassword = password;
        write(relative, content);
    }
    void numbered(const QString &relative, int pages)
    {
        makeParent(relative);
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

    // Every .txt file under the workspace, relative and sorted.
    QStringList textFiles(const QString &under = {}) const
    {
        QStringList found;
        QDirIterator files(path(under), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(QDir(path(under)).relativeFilePath(files.next()));
        found.sort();
        return found;
    }

    // input goes to standard input, which then closes.
    Run run(const QStringList &arguments, const QProcessEnvironment &environment = cleanEnvironment(),
            const QByteArray &input = {}) const
    {
        QProcess process;
        start(process, arguments, environment, input);
        if (!process.waitForFinished(120000))
            qWarning("nvpdf2txt did not finish");
        return finished(process);
    }

    void start(QProcess &process, const QStringList &arguments,
               const QProcessEnvironment &environment = cleanEnvironment(), const QByteArray &input = {}) const
    {
        process.setProgram(QStringLiteral(NVPDF2TXT_PATH));
        process.setArguments(arguments);
        process.setWorkingDirectory(path());
        process.setProcessEnvironment(environment);
        process.start();
        process.write(input);
        process.closeWriteChannel(); // standard input is no terminal: never a prompt
        QVERIFY(process.waitForStarted());
    }

    static Run finished(QProcess &process)
    {
        const QByteArray out = process.readAllStandardOutput();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromLocal8Bit(out),
                QString::fromLocal8Bit(process.readAllStandardError()), out};
    }

    static QProcessEnvironment cleanEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("NVPDF_PASSWORD"));
        return environment;
    }

private:
    std::string native(const QString &relative) const { return QFile::encodeName(path(relative)).toStdString(); }
    void makeParent(const QString &relative) const { QDir().mkpath(QFileInfo(path(relative)).path()); }
    void write(const QString &relative, const fixture::PdfSpec &content)
    {
        makeParent(relative);
        QVERIFY(fixture::writePdf(native(relative), content));
    }

    QTemporaryDir m_dir;
};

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
    const QString hyphens(61, u'-');
    return hyphens + QStringLiteral("page %1").arg(page) + hyphens;
}

// "K/M converted" of a summary as K, or -1.
int convertedCount(const QString &summary)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d+)/\\d+ converted$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(summary);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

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
};

void ProgramTest::foldersGiveTheirPdfsAndRecursionTheSubFolders_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("folder only") << QStringList{} << QStringList{"B.txt", "a.txt"};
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
    QTEST(space.textFiles("out"), "outputs");
}

void ProgramTest::usageErrorsWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mentioned");
    QTest::newRow("invalid page list") << QStringList{"-p", "2, x", "-o", "out", "in"} << "\"x\"";
    QTest::newRow("missing path") << QStringList{"-o", "out", "in", "in/none.pdf"} << "in/none.pdf";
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

    VERIFY_RUN(run.exitCode == 2, run);
    VERIFY_RUN(run.err.contains(mentioned), run);
    QCOMPARE(space.textFiles(), QStringList());
    QVERIFY(!space.exists("out"));
}

void ProgramTest::outputGoesIntoANewNestedFolder()
{
    Workspace space;
    space.text("in/a.pdf", "Nested output");

    const Run run = space.run({"-o", "new/deeper/still", "in/a.pdf"});

    VERIFY_RUN(run.exitCode == 0, run);
    QCOMPARE(space.textFiles(), QStringList({"new/deeper/still/a.txt"}));
    QVERIFY(space.read("new/deeper/still/a.txt").contains("Nested output"));
    QVERIFY(run.out.startsWith(QLatin1String("1/1 converted\n")));
}

void ProgramTest::pageListChoosesPagesInItsOrder()
{
    Workspace space;
    space.numbered("a.pdf", 5);

    const Run run = space.run({"-p", "4 2-1", "a.pdf"});

    VERIFY_RUN(run.exitCode == 0, run);
    const QByteArray text = space.read("a.txt");
    const qsizetype page4 = text.indexOf("Page 4");
    const qsizetype page1 = text.indexOf("Page 1");
    const qsizetype page2 = text.indexOf("Page 2");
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
        if (expected.isEmpty()) {
            QVERIFY2(!space.exists(names.at(i)), qPrintable(names.at(i)));
        } else if (expected == QLatin1String("old")) {
            QCOMPARE(space.read(names.at(i)), QByteArray("old"));
        } else {
            QVERIFY2(space.read(names.at(i)).contains(expected.toLatin1()), qPrintable(names.at(i)));
        }
    }
    if (mode == QLatin1String("skip"))
        VERIFY_RUN(run.out.contains(QLatin1String("two/doc.pdf: skipped, output exists")), run);
}

void ProgramTest::encodingAndMarkersGiveTheExactBytes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("bytes");
    const QString paragraph = QStringLiteral("Hello world\r\n\r\n");
    const QString marked = pageMarker(1) + QStringLiteral("\r\n\r\n") + paragraph;
    QTest::newRow("utf-8 with markers (default)") << QStringList{} << QByteArray("\xEF\xBB\xBF") + marked.toUtf8();
    QTest::newRow("utf-8 without markers") << QStringList{"--no-page-markers"}
                                           << QByteArray("\xEF\xBB\xBF") + paragraph.toUtf8();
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
    QTEST(space.read("a.txt"), "bytes");
}

void ProgramTest::passwordFromFileOrEnvironment_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("password file") << true;
    QTest::newRow("environment") << false;
}

void ProgramTest::passwordFromFileOrEnvironment()
{
    QFETCH(bool, fromFile);
    // Braces, a backslash and a blank would change an unquoted option list.
    const std::string password = "pa ss}{\\word";
    Workspace space;
    space.encrypted("aes.pdf", "Behind AES", password, fixture::Encryption::Aes256);
    space.encrypted("rc4.pdf", "Behind RC4", password, fixture::Encryption::Rc4_128);
    space.text("plain.pdf", "In the clear");
    QProcessEnvironment environment = Workspace::cleanEnvironment();
    QStringList arguments{"aes.pdf", "rc4.pdf", "plain.pdf"};
    if (fromFile) {
        space.bytes("secret/pw.txt", password + "\nsecond line\n");
        arguments.prepend(QStringLiteral("--password-file=secret/pw.txt"));
    } else {
        environment.insert(QStringLiteral("NVPDF_PASSWORD"), QString::fromStdString(password));
    }

    const Run run = space.run(arguments, environment);

    VERIFY_RUN(run.exitCode == 0, run);
    QVERIFY(space.read("aes.txt").contains("Behind AES"));
    QVERIFY(space.read("rc4.txt").contains("Behind RC4"));
    QVERIFY(space.read("plain.txt").contains("In the clear"));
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
    if (!password.isEmpty())
        environment.insert(QStringLiteral("NVPDF_PASSWORD"), password);

    const Run run = space.run({"locked.pdf", "plain.pdf"}, environment);

    VERIFY_RUN(run.exitCode == 1, run);
    VERIFY_RUN(run.out.startsWith(QLatin1String("1/2 converted\n")), run);
    VERIFY_RUN(run.out.contains(QLatin1String("locked.pdf: password missing or wrong")), run);
    QCOMPARE(space.textFiles(), QStringList({"plain.txt"}));
}

void ProgramTest::damagedPdfDoesNotStopTheOthers()
{
    Workspace space;
    space.text("in/1-good.pdf", "First good");
    space.bytes("in/2-garbage.pdf", "%PDF-1.7\nthis is no PDF at all\n");
    space.bytes("in/3-empty.pdf", "");
    space.text("in/4-good.pdf", "Second good");

    const Run run = space.run({"-j", "2", "in"});

    VERIFY_RUN(run.exitCode == 1, run);
    VERIFY_RUN(run.out.startsWith(QLatin1String("2/4 converted\n")), run);
    VERIFY_RUN(run.out.contains(QLatin1String("in/2-garbage.pdf: cannot open")), run);
    VERIFY_RUN(run.out.contains(QLatin1String("in/3-empty.pdf: cannot open")), run);
    QCOMPARE(space.textFiles(), QStringList({"in/1-good.txt", "in/4-good.txt"}));
    QVERIFY(space.read("in/4-good.txt").contains("Second good"));
}

void ProgramTest::twoJobsWriteWhatOneJobWrites()
{
    Workspace space;
    for (int i = 1; i <= 6; ++i)
        space.numbered(QStringLiteral("in/n%1.pdf").arg(i), 10 * i);
    space.text("in/a/same.pdf", "First of the same name");
    space.text("in/b/same.pdf", "Second of the same name");
    space.encrypted("in/locked.pdf", "Locked", "pw", fixture::Encryption::Aes256);

    const Run one = space.run({"-r", "-j", "1", "-o", "out1", "in"});
    const Run two = space.run({"-r", "-j", "2", "-o", "out2", "in"});

    VERIFY_RUN(one.exitCode == 1, one); // the locked file
    QCOMPARE(two.exitCode, one.exitCode);
    QCOMPARE(two.out, one.out);
    const QStringList files = space.textFiles("out1");
    QCOMPARE(files.size(), 8);
    QCOMPARE(space.textFiles("out2"), files);
    for (const QString &file : files)
        QVERIFY2(space.read("out1/" + file) == space.read("out2/" + file), qPrintable(file));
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
    while (!progress.contains('\n') && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        progress += process.readAllStandardError();
    }
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(120000));

    const Run run = Workspace::finished(process);
    QCOMPARE(run.exitCode, 1);
    const int converted = convertedCount(run.out);
    VERIFY_RUN(converted >= 1 && converted < files, run);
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
    QVERIFY(space.run({"-o", "files", "a.pdf"}).exitCode == 0);
    QByteArray expected = space.read("files/a.txt").mid(3); // without the byte order mark
    expected.replace("\r\n", "\n");

    const Run run = space.run({"-o", "-", "-"}, Workspace::cleanEnvironment(), space.read("a.pdf"));

    VERIFY_RUN(run.exitCode == 0, run);
    QCOMPARE(run.outBytes, expected);
    VERIFY_RUN(run.err.contains(QLatin1String("1/1 converted")), run);
    QCOMPARE(space.textFiles(), QStringList({"files/a.txt"})); // nothing written beside the run
}

void ProgramTest::filesFromListTakesOddNames_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("lines from a file") << QStringList{"--files-from", "list"}
                                       << QByteArray("in/with blanks .pdf\n\nin/$(touch x).pdf\n")
                                       << QStringList{"$(touch x).txt", "with blanks .txt"};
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

    const Run run = space.run(options + QStringList{"-o", "out"}, Workspace::cleanEnvironment(), list);

    VERIFY_RUN(run.exitCode == 0, run);
    QTEST(space.textFiles("out"), "outputs");
    QVERIFY(!space.exists("x"));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
