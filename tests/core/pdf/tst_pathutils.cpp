/*
 * Checks the path and file-system helpers: slash handling, key=value splitting, size text,
 * file-name encoding, folder state probing, folder creation and the lookups for the program folder
 * and the user's special folders. Before any test runs, the fixture points HOME at a temporary
 * folder, so special folders created on demand land there and the test can confirm it. The
 * permission test restores write access before comparing. Tests that need a folder refused to
 * every user use /proc when it exists.
 */
#include "PdfProbe.h"
#include "PathUtils.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Permission bits do not bind root: a read-only folder stays writable.
bool permissionsBindThisUser()
{
    return geteuid() != 0;
}

} // namespace

class PathUtilsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void trailingSlashes_data();
    void trailingSlashes();
    void keyAndValueSplitAtTheFirstEquals_data();
    void keyAndValueSplitAtTheFirstEquals();
    void sizeTextHasOneDecimal_data();
    void sizeTextHasOneDecimal();
    void encodingsKeepEveryCharacter();
    void fileNameBytesSurviveTheRoundTrip_data();
    void fileNameBytesSurviveTheRoundTrip();
    void folderStateTellsBlankWritableMissing();
    void folderStateOfAFolderThatRefusesFiles();
    void concurrentFolderProbesLeaveNothing();
    void createFolderPathCreatesEveryLevel();
    void createFolderPathFailsUnderAnUncreatableFolder();
    void appPathIsTheExecutablesFolder();
    void specialFoldersExistAndEndWithSlash_data();
    void specialFoldersExistAndEndWithSlash();

private:
    // Lives as long as the test object, so the HOME set in initTestCase stays valid for every
    // test.
    QTemporaryDir m_home;
};

void PathUtilsTest::fileNameBytesSurviveTheRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Builds the text a byte that is not valid UTF-8 decodes to: byte b becomes the single code
    // unit 0xDC00 + b, for example 0xE9 becomes U+DCE9.
    const auto escaped = [](std::initializer_list<char16_t> bytes) {
        QString text;
        for (const char16_t byte : bytes)
            text.append(QChar(char16_t(0xDC00 + byte)));
        return text;
    };
    QTest::newRow("ASCII") << QByteArray("in/report.pdf") << QStringLiteral("in/report.pdf");
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9.pdf") << QStringLiteral("\u00e9t\u00e9.pdf");
    QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x93\x84") << QString::fromUcs4(U"\U0001F4C4");
    // A lone Latin-1 byte is not UTF-8, so only that byte is escaped and the ASCII around it
    // decodes normally.
    QTest::newRow("Latin-1 letter") << QByteArray("caf\xe9.pdf") << "caf" + escaped({0xE9}) + ".pdf";
    // Overlong, surrogate-encoding, cut-off and above-range sequences are each refused as a whole,
    // so every byte of them is escaped separately.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << escaped({0xC0, 0xAF});
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << escaped({0xED, 0xA0, 0x80});
    QTest::newRow("cut sequence") << QByteArray("a\xe2\x82") << "a" + escaped({0xE2, 0x82});
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << escaped({0xF4, 0x90, 0x80, 0x80});
}

void PathUtilsTest::fileNameBytesSurviveTheRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeFileName(bytes), text);
    // Encoding must give back the exact bytes, so each escaped code unit turns back into its
    // original byte.
    QCOMPARE(encodeFileName(text), bytes);
}

void PathUtilsTest::initTestCase()
{
    // Special folders are created on demand: keep them out of the real home.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // QStandardPaths reads XDG_CONFIG_HOME before HOME on Linux; left set, an inherited value
    // would send the config folder outside the temporary HOME.
    qunsetenv("XDG_CONFIG_HOME");
}

void PathUtilsTest::trailingSlashes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("removed");
    // Empty text gets no slash added.
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("plain folder") << QStringLiteral("/data") << QStringLiteral("/data/") << QStringLiteral("/data");
    // addTrailingSlash leaves text that already ends in either separator alone, while
    // removeTrailingSlashes strips every trailing "/" and "\" mixed together.
    QTest::newRow("mixed ending") << QStringLiteral("C:\\data\\\\/") << QStringLiteral("C:\\data\\\\/")
                                  << QStringLiteral("C:\\data");
    QTest::newRow("backslash ending") << QStringLiteral("/data\\") << QStringLiteral("/data\\")
                                      << QStringLiteral("/data");
    // A path made only of separators is stripped to nothing.
    QTest::newRow("only separators") << QStringLiteral("/\\/") << QStringLiteral("/\\/") << QString();
}

void PathUtilsTest::trailingSlashes()
{
    QFETCH(QString, text);
    QFETCH(QString, added);
    QFETCH(QString, removed);
    QCOMPARE(addTrailingSlash(text), added);
    QCOMPARE(removeTrailingSlashes(text), removed);
}

void PathUtilsTest::keyAndValueSplitAtTheFirstEquals_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("second equals in value") << QStringLiteral("Name=a=b") << QStringLiteral("Name")
                                           << QStringLiteral("a=b");
    // Without an equals sign the whole line is the key and the value is empty.
    QTest::newRow("no equals") << QStringLiteral("Name") << QStringLiteral("Name") << QString();
    // Nothing is trimmed: blanks on either side of the equals sign stay in the key and the value.
    QTest::newRow("blanks kept") << QStringLiteral(" Key = v ") << QStringLiteral(" Key ") << QStringLiteral(" v ");
    QTest::newRow("empty key") << QStringLiteral("=v") << QString() << QStringLiteral("v");
}

void PathUtilsTest::keyAndValueSplitAtTheFirstEquals()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(getKeyPart(line), key);
    QCOMPARE(getValuePart(line), value);
}

void PathUtilsTest::sizeTextHasOneDecimal_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Sizes under 1024 bytes still show in KB: 1023 / 1024 = 0.999 rounds to 1.0 KB.
    QTest::newRow("1023") << qint64(1023) << QStringLiteral("1.0 KB");
    QTest::newRow("1024") << qint64(1024) << QStringLiteral("1.0 KB");
    // 1048575 / 1024 = 1023.999 would round to 1024.0 KB and is shown as 1.0 MB instead, while
    // 1048500 / 1024 = 1023.93 stays as 1023.9 KB.
    QTest::newRow("1048575") << qint64(1048575) << QStringLiteral("1.0 MB");
    QTest::newRow("1048500") << qint64(1048500) << QStringLiteral("1023.9 KB");
    QTest::newRow("1048576") << qint64(1048576) << QStringLiteral("1.0 MB");
    QTest::newRow("1.3 MiB") << qint64(1363149) << QStringLiteral("1.3 MB");
    // MB is the largest unit: 3 GiB shows as 3072.0 MB.
    QTest::newRow("3 GiB") << qint64(3) * 1024 * 1024 * 1024 << QStringLiteral("3072.0 MB");
}

void PathUtilsTest::sizeTextHasOneDecimal()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(PdfProbe::fileSizeText(bytes), text);
}

void PathUtilsTest::encodingsKeepEveryCharacter()
{
    // Characters from several scripts and one outside the Basic Multilingual Plane check that
    // neither conversion loses or replaces any of them.
    const QString path = QStringLiteral("/tmp/Prüfung 报告 \U0001F600.pdf");
    QCOMPARE(QString::fromUtf8(PdfProbe::utf8Path(path)), path);
    // localPath must match the encoding QFile::decodeName reverses, so a path survives the trip to
    // native bytes and back.
    QCOMPARE(QFile::decodeName(PdfProbe::localPath(path)), path);
}

void PathUtilsTest::folderStateTellsBlankWritableMissing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(getFolderState(QString()), FolderStateEmpty);
    // Blank text counts as empty, the same as no text.
    QCOMPARE(getFolderState(QStringLiteral(" \t ")), FolderStateEmpty);
    QCOMPARE(getFolderState(dir.path()), FolderStateWritable);
    // Blanks around a real folder are trimmed before the check.
    QCOMPARE(getFolderState(QStringLiteral("  ") + dir.path() + QStringLiteral("\t")), FolderStateWritable);
    QCOMPARE(getFolderState(dir.filePath(QStringLiteral("missing"))), FolderStateMissing);

    QFile file(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A regular file is not a folder, so it reports missing rather than writable.
    QCOMPARE(getFolderState(file.fileName()), FolderStateMissing);
}

void PathUtilsTest::folderStateOfAFolderThatRefusesFiles()
{
    // /proc refuses new files whoever asks.
    if (QFileInfo(QStringLiteral("/proc")).isDir())
        QCOMPARE(getFolderState(QStringLiteral("/proc")), FolderStateReadOnly);

    if (!permissionsBindThisUser())
        QSKIP("Running as root: a read-only folder stays writable, so the permission case cannot be shown");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The owner may read and enter the folder but not write to it.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const int state = getFolderState(dir.path());
    // Write access is restored before comparing, so the folder is left writable even when the
    // comparison fails.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(state, FolderStateReadOnly);
}

void PathUtilsTest::concurrentFolderProbesLeaveNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A hidden file the probes must leave alone: afterwards it has to be the only entry and still
    // hold "keep".
    const QString kept = dir.filePath(QStringLiteral(".nvpdf-probe-keep"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();

    // Runs that probe one folder at the same time must all find it writable.
    std::vector<std::thread> probes;
    // Counts probes from any thread that did not report writable; atomic because all threads add
    // to it.
    std::atomic<int> refusals{0};
    // Four threads of 200 probes each, 800 in all, run against the same folder.
    for (int thread = 0; thread < 4; ++thread) {
        probes.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                if (getFolderState(dir.path()) != FolderStateWritable)
                    ++refusals;
            }
        });
    }
    for (std::thread& probe : probes)
        probe.join();

    QCOMPARE(refusals.load(), 0);
    // Hidden entries are listed too, so any file a probe left behind would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral(".nvpdf-probe-keep")});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
}

void PathUtilsTest::createFolderPathCreatesEveryLevel()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString nested = dir.filePath(QStringLiteral("a/b c/d"));
    QVERIFY(createFolderPath(nested));
    QVERIFY(QFileInfo(nested).isDir());
    // A trailing slash is accepted, and creating a folder that already exists counts as success.
    QVERIFY(createFolderPath(nested + u'/'));
    // An empty path is refused.
    QVERIFY(!createFolderPath(QString()));

    // A file where a folder should be stops the path.
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A regular file in the middle of the path makes creation fail.
    QVERIFY(!createFolderPath(dir.filePath(QStringLiteral("file/sub"))));
}

void PathUtilsTest::createFolderPathFailsUnderAnUncreatableFolder()
{
    if (!QFileInfo(QStringLiteral("/proc")).isDir())
        QSKIP("No /proc on this system: no folder refuses new folders for every user");
    QVERIFY(!createFolderPath(QStringLiteral("/proc/nv-missing/sub")));
    // Failure leaves no partly built levels behind.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/nv-missing")));
}

void PathUtilsTest::appPathIsTheExecutablesFolder()
{
    const QString appPath = getAppPath();
    QVERIFY(appPath.endsWith(u'/'));
    const QFileInfo self(appPath + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(self.isExecutable());
    // Canonical paths resolve links, so the folder must hold the very binary the kernel reports
    // for this process.
    QCOMPARE(self.canonicalFilePath(), QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
}

void PathUtilsTest::specialFoldersExistAndEndWithSlash_data()
{
    QTest::addColumn<SpecialFolder>("which");
    QTest::addColumn<int>("location");
    QTest::newRow("appdata") << SpecialFolder::Config << int(QStandardPaths::GenericConfigLocation);
    QTest::newRow("personal") << SpecialFolder::Documents << int(QStandardPaths::DocumentsLocation);
    QTest::newRow("pictures") << SpecialFolder::Pictures << int(QStandardPaths::PicturesLocation);
}

void PathUtilsTest::specialFoldersExistAndEndWithSlash()
{
    QFETCH(SpecialFolder, which);
    QFETCH(int, location);
    // The location is kept as an int in the table and cast back to the enum here.
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::StandardLocation(location));
    const QString folder = getSpecialFolder(which);
    QCOMPARE(folder, addTrailingSlash(expected));
    // The folder must sit under the temporary HOME set in initTestCase, which also shows the real
    // home was not touched.
    QVERIFY(folder.startsWith(m_home.path()));
    // The returned folder must exist on disk.
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_GUILESS_MAIN(PathUtilsTest)
#include "tst_pathutils.moc"
