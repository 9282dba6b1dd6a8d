/*
 * Tests user settings kept in an INI file. It covers the folder history rule, the integer forms
 * the INI reader accepts, reading and writing UserSettings, and where the settings file is placed.
 * readUserSettings and writeUserSettings work on files in temporary folders. Writing is checked to
 * keep entries it does not manage, and IniFile is used directly to inspect the result.
 */
#include "FolderHistory.h"
#include "IniFile.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void historyRule_data();
    void historyRule();
    void integerForms_data();
    void integerForms();
    void alwaysShowReading_data();
    void alwaysShowReading();
    void roundTripKeepsHistoryOrderAndFields();
    void duplicateFolderListedOnceAtLowerKey();
    void namesIgnoreLetterCase();
    void keysBeyondHistoryAndUnknownSectionsAreKept();
    void settingsFolderFollowsProgramName();
    void unwritableFileReportsFailure();
};

void TestSettings::historyRule_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("after");

    // New folders go first. The list holds at most eight, so a ninth pushes out the last.
    QTest::newRow("new goes on top") << QStringList{"/a"} << "/b" << QStringList{"/b", "/a"};
    QTest::newRow("empty is ignored") << QStringList{"/a"} << "" << QStringList{"/a"};
    // Matching ignores letter case. The existing entry moves to the top with its stored spelling.
    QTest::newRow("other case moves existing entry")
        << QStringList{"/a", "/Docs", "/c"} << "/docs" << QStringList{"/Docs", "/a", "/c"};
    QTest::newRow("ninth entry drops the oldest")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << "9"
        << QStringList{"9", "1", "2", "3", "4", "5", "6", "7"};
}

void TestSettings::historyRule()
{
    QFETCH(QStringList, before);
    QFETCH(QString, folder);
    QFETCH(QStringList, after);
    addFolderToHistory(before, folder);
    QCOMPARE(before, after);
}

void TestSettings::integerForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qlonglong>("value");

    QTest::newRow("decimal") << "12" << true << 12LL;
    QTest::newRow("negative") << "-3" << true << -3LL;
    // "0x" or "0X" switches to hexadecimal: 1A is 1×16+10 = 26.
    QTest::newRow("hex after 0x") << "0x1A" << true << 26LL;
    QTest::newRow("hex upper prefix") << "0X10" << true << 16LL;
    // Surrounding blanks are trimmed, but any other leftover text rejects the value.
    QTest::newRow("blanks around") << " 7 " << true << 7LL;
    QTest::newRow("word") << "x" << false << 0LL;
    QTest::newRow("trailing text") << "1abc" << false << 0LL;
    // A prefix with no digits is not a number.
    QTest::newRow("bare prefix") << "0x" << false << 0LL;
    QTest::newRow("empty") << "" << false << 0LL;
}

void TestSettings::integerForms()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qlonglong, value);
    const std::optional<qlonglong> parsed = parseIniInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestSettings::alwaysShowReading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("expected");

    // A null array means no file is written at all.
    QTest::newRow("no file entry") << QByteArray() << true;
    // Only a value that parses and equals zero turns the option off. A missing or unparsable value
    // leaves it on.
    QTest::newRow("not a number") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=x\n") << true;
    QTest::newRow("zero") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=0\n") << false;
    // Hex forms count, so 0x0 is zero.
    QTest::newRow("hex zero") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=0x0\n") << false;
    QTest::newRow("any other number") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=2\n") << true;
}

void TestSettings::alwaysShowReading()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    if (!file.isNull())
        writeText(path, file);
    QCOMPARE(readUserSettings(path).isAlwaysShow, expected);
}

void TestSettings::roundTripKeepsHistoryOrderAndFields()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    UserSettings saved;
    saved.folderHistory = {"/home/u/A", "/home/u/B", "/home/u/C"};
    saved.lastConvertFolder = "/home/u/A";
    saved.lastSelFolder = "/home/u/pdfs";
    saved.isAlwaysShow = false;
    saved.languageCode = "zh";
    saved.skinFile = "Midnight.skn";
    saved.pageMarkers = false;
    saved.utf16 = true;
    saved.besideSources = true;
    saved.keepFolderStructure = true;
    saved.recogniseText = false;
    saved.ocrLanguage = "chi_sim";
    // Raw bytes, including ones that are not text, must survive the round trip.
    saved.windowGeometry = QByteArray("\x01\xd9\xd0\xcb geometry", 13);
    QVERIFY(writeUserSettings(path, saved));

    const UserSettings loaded = readUserSettings(path);
    QCOMPARE(loaded.folderHistory, saved.folderHistory);
    QCOMPARE(loaded.lastConvertFolder, saved.lastConvertFolder);
    QCOMPARE(loaded.lastSelFolder, saved.lastSelFolder);
    QCOMPARE(loaded.isAlwaysShow, false);
    QCOMPARE(loaded.languageCode, saved.languageCode);
    QCOMPARE(loaded.skinFile, saved.skinFile);
    QCOMPARE(loaded.pageMarkers, false);
    QCOMPARE(loaded.utf16, true);
    QCOMPARE(loaded.besideSources, true);
    QCOMPARE(loaded.keepFolderStructure, true);
    QCOMPARE(loaded.recogniseText, false);
    QCOMPARE(loaded.ocrLanguage, saved.ocrLanguage);
    QCOMPARE(loaded.windowGeometry, saved.windowGeometry);

    // A file without the window's choices gives their defaults.
    const UserSettings defaults = readUserSettings(dir.filePath("missing.ini"));
    // Page markers and text recognition default to on. UTF-16 and writing beside the sources
    // default to off, the OCR language to "both", and there is no saved geometry.
    QVERIFY(defaults.pageMarkers && !defaults.utf16 && !defaults.besideSources && defaults.recogniseText);
    QCOMPARE(defaults.ocrLanguage, QStringLiteral("both"));
    QVERIFY(defaults.windowGeometry.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // History is written as Folder0, Folder1 and so on in list order, with plain LF line ends.
    QVERIFY(text.contains("[Folder]\nFolder0=/home/u/A\nFolder1=/home/u/B\nFolder2=/home/u/C\n"));
    QVERIFY(text.contains("[FIsAlwaysShow]\nFIsAlwaysShow=0\n"));
    // utf16 is stored as an encoding name rather than a number.
    QVERIFY(text.contains("Encoding=UTF-16\n"));
}

void TestSettings::duplicateFolderListedOnceAtLowerKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    // Gaps in the numbering do not stop reading, so Folder8 is still found. The expected list is
    // what the history rule gives when entries are added from Folder8 down to Folder0. /old comes
    // first, then /DUP, then /b. Next, /dup finds /DUP and moves it to the top with its spelling
    // kept. Last, /a goes on top.
    writeText(path, "[Folder]\nFolder0=/a\nFolder1=/dup\nFolder2=/b\nFolder3=/DUP\nFolder8=/old\n");
    // Listed at Folder1's place; the entry read first keeps its spelling.
    QCOMPARE(readUserSettings(path).folderHistory, (QStringList{"/a", "/DUP", "/b", "/old"}));
}

void TestSettings::namesIgnoreLetterCase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    // Section and key names differ in case from the ones the program writes.
    writeText(path, "[folder]\nFOLDER0=/x\n[lastconvertfolder]\nLastConvertFOLDER=/y\n");
    const UserSettings loaded = readUserSettings(path);
    QCOMPARE(loaded.folderHistory, QStringList{"/x"});
    QCOMPARE(loaded.lastConvertFolder, QString("/y"));

    // Writing updates the existing entry instead of adding a second one.
    UserSettings changed = loaded;
    changed.lastConvertFolder = "/z";
    QVERIFY(writeUserSettings(path, changed));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Lower-casing the file makes the count ignore case. A single occurrence means no second key
    // was added.
    QCOMPARE(text.toLower().count("lastconvertfolder="), 1);
    QCOMPARE(readUserSettings(path).lastConvertFolder, QString("/z"));
}

void TestSettings::keysBeyondHistoryAndUnknownSectionsAreKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    writeText(path, "[Folder]\nFolder0=/a\nFolder1=/b\nFolder2=/c\n[Mine]\nkey=value\n");
    UserSettings settings;
    settings.folderHistory = {"/new"};
    // Writing a one-entry history sets Folder0 but leaves the file's higher Folder keys in place,
    // along with sections the writer does not know.
    QVERIFY(writeUserSettings(path, settings));

    IniFile ini(path);
    ini.load();
    QCOMPARE(ini.readString("Folder", "Folder0", {}), QString("/new"));
    QCOMPARE(ini.readString("Folder", "Folder2", {}), QString("/c"));
    QCOMPARE(ini.readString("Mine", "key", {}), QString("value"));
}

void TestSettings::settingsFolderFollowsProgramName()
{
    QTemporaryDir dir;
    const QString base = dir.path() + '/';
    // Without a ProgramInfo, the default program name forms the folder.
    QCOMPARE(settingsFilePath(base, nullptr),
             base + "Norvane PDF to Text Converter/config/config.ini");
    ProgramInfo named;
    named.appName = "Named";
    QCOMPARE(settingsFilePath(base, &named), base + "Named/config/config.ini");
    const ProgramInfo unnamed;
    // An empty appName puts the config folder directly under the base.
    QCOMPARE(settingsFilePath(base, &unnamed), base + "config/config.ini");

    const std::optional<QString> prepared = prepareSettingsFile(base, nullptr);
    QVERIFY(prepared.has_value());
    // Preparing also creates the config folder, which this check proves.
    QVERIFY(QFileInfo(QFileInfo(*prepared).path()).isDir());
}

void TestSettings::unwritableFileReportsFailure()
{
    QTemporaryDir dir;
    // A folder where the file should be: writing must fail, not crash.
    const QString path = dir.filePath("config.ini");
    // A folder named config.ini sits where the file would go, so the write must report failure.
    QVERIFY(QDir(dir.path()).mkdir("config.ini"));
    QVERIFY(!writeUserSettings(path, UserSettings{}));

    QFile blocker(dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!prepareSettingsFile(dir.filePath("blocker"), nullptr).has_value());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
