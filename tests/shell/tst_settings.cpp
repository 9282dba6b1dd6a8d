/*
 * Tests the settings layer. AddFolderToHistory orders the folder history, ParseIniInteger parses
 * integer values, and ReadUserSettings and WriteUserSettings round-trip TUserSettings through an
 * INI file. Further tests check case-insensitive section and key names, that writing keeps keys
 * and sections it does not own, and where SettingsFilePath places config.ini for a given
 * TProgramInfo. They also check that failed writes and preparation are reported as false or an
 * empty optional. Each test builds its file in its own QTemporaryDir.
 */
#include "UnitFolderHistory.h"
#include "UnitIniFile.h"
#include "UnitSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void WriteText(const QString& path, const QByteArray& text)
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

    // A folder differing only in letter case counts as present, and its stored spelling moves to
    // the top; at most eight entries are kept, so a ninth drops the last one.
    QTest::newRow("new goes on top") << QStringList{"/a"} << "/b" << QStringList{"/b", "/a"};
    QTest::newRow("empty is ignored") << QStringList{"/a"} << "" << QStringList{"/a"};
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
    // AddFolderToHistory edits the list in place.
    AddFolderToHistory(before, folder);
    QCOMPARE(before, after);
}

void TestSettings::integerForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qlonglong>("value");

    QTest::newRow("decimal") << "12" << true << 12LL;
    QTest::newRow("negative") << "-3" << true << -3LL;
    // Hex needs a 0x or 0X prefix, for example 0x1A gives 26, and surrounding blanks are allowed;
    // leftover text, a bare prefix or empty text gives no value.
    QTest::newRow("hex after 0x") << "0x1A" << true << 26LL;
    QTest::newRow("hex upper prefix") << "0X10" << true << 16LL;
    QTest::newRow("blanks around") << " 7 " << true << 7LL;
    QTest::newRow("word") << "x" << false << 0LL;
    QTest::newRow("trailing text") << "1abc" << false << 0LL;
    QTest::newRow("bare prefix") << "0x" << false << 0LL;
    QTest::newRow("empty") << "" << false << 0LL;
}

void TestSettings::integerForms()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qlonglong, value);
    const std::optional<qlonglong> parsed = ParseIniInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestSettings::alwaysShowReading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("expected");

    // A missing or unparsable value reads as true; only a value that parses to zero, decimal or
    // hex, gives false.
    QTest::newRow("no file entry") << QByteArray() << true;
    QTest::newRow("not a number") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=x\n") << true;
    QTest::newRow("zero") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=0\n") << false;
    QTest::newRow("hex zero") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=0x0\n") << false;
    QTest::newRow("any other number") << QByteArray("[FIsAlwaysShow]\nFIsAlwaysShow=2\n") << true;
}

void TestSettings::alwaysShowReading()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    // A null row means no file is written, so the default applies.
    if (!file.isNull())
        WriteText(path, file);
    QCOMPARE(ReadUserSettings(path).isAlwaysShow, expected);
}

void TestSettings::roundTripKeepsHistoryOrderAndFields()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    TUserSettings saved;
    saved.folderHistory = {"/home/u/A", "/home/u/B", "/home/u/C"};
    saved.lastConvertFolder = "/home/u/A";
    saved.lastSelFolder = "/home/u/pdfs";
    saved.isAlwaysShow = false;
    QVERIFY(WriteUserSettings(path, saved));

    const TUserSettings loaded = ReadUserSettings(path);
    QCOMPARE(loaded.folderHistory, saved.folderHistory);
    QCOMPARE(loaded.lastConvertFolder, saved.lastConvertFolder);
    QCOMPARE(loaded.lastSelFolder, saved.lastSelFolder);
    QCOMPARE(loaded.isAlwaysShow, false);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // History entries are written as Folder0 onward in list order, and false is stored as 0.
    QVERIFY(text.contains("[Folder]\nFolder0=/home/u/A\nFolder1=/home/u/B\nFolder2=/home/u/C\n"));
    QVERIFY(text.contains("[FIsAlwaysShow]\nFIsAlwaysShow=0\n"));
}

void TestSettings::duplicateFolderListedOnceAtLowerKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    // Folder4 to Folder7 are missing, yet Folder8 is still read, so gaps in the numbering do not
    // end the history.
    WriteText(path, "[Folder]\nFolder0=/a\nFolder1=/dup\nFolder2=/b\nFolder3=/DUP\nFolder8=/old\n");
    // Listed at Folder1's place; the entry read first keeps its spelling.
    QCOMPARE(ReadUserSettings(path).folderHistory, (QStringList{"/a", "/DUP", "/b", "/old"}));
}

void TestSettings::namesIgnoreLetterCase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    // Section and key names differ in letter case from the names the code looks up.
    WriteText(path, "[folder]\nFOLDER0=/x\n[lastconvertfolder]\nLastConvertFOLDER=/y\n");
    const TUserSettings loaded = ReadUserSettings(path);
    QCOMPARE(loaded.folderHistory, QStringList{"/x"});
    QCOMPARE(loaded.lastConvertFolder, QString("/y"));

    // Writing updates the existing entry instead of adding a second one.
    TUserSettings changed = loaded;
    changed.lastConvertFolder = "/z";
    QVERIFY(WriteUserSettings(path, changed));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Lowering the text counts the key in any spelling.
    QCOMPARE(text.toLower().count("lastconvertfolder="), 1);
    QCOMPARE(ReadUserSettings(path).lastConvertFolder, QString("/z"));
}

void TestSettings::keysBeyondHistoryAndUnknownSectionsAreKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    WriteText(path, "[Folder]\nFolder0=/a\nFolder1=/b\nFolder2=/c\n[Mine]\nkey=value\n");
    TUserSettings settings;
    settings.folderHistory = {"/new"};
    QVERIFY(WriteUserSettings(path, settings));

    TNVIniFile ini(path);
    ini.Load();
    QCOMPARE(ini.ReadString("Folder", "Folder0", {}), QString("/new"));
    // A one-entry history overwrites Folder0 but leaves the old Folder1 and Folder2 in place, and
    // the unknown Mine section survives.
    QCOMPARE(ini.ReadString("Folder", "Folder2", {}), QString("/c"));
    QCOMPARE(ini.ReadString("Mine", "key", {}), QString("value"));
}

void TestSettings::settingsFolderFollowsProgramName()
{
    QTemporaryDir dir;
    const QString base = dir.path() + '/';
    // Without program info the path uses a built-in program name; a given appName replaces it, and
    // an empty one puts config directly under the base folder.
    QCOMPARE(SettingsFilePath(base, nullptr),
             base + "Norvane PDF to Text Converter/config/config.ini");
    TProgramInfo named;
    named.appName = "Named";
    QCOMPARE(SettingsFilePath(base, &named), base + "Named/config/config.ini");
    const TProgramInfo unnamed;
    QCOMPARE(SettingsFilePath(base, &unnamed), base + "config/config.ini");

    // PrepareSettingsFile also creates the config folder, so the file's parent directory exists
    // afterwards.
    const std::optional<QString> prepared = PrepareSettingsFile(base, nullptr);
    QVERIFY(prepared.has_value());
    QVERIFY(QFileInfo(QFileInfo(*prepared).path()).isDir());
}

void TestSettings::unwritableFileReportsFailure()
{
    QTemporaryDir dir;
    // A folder where the file should be: writing must fail, not crash.
    const QString path = dir.filePath("config.ini");
    // A folder named config.ini takes the file's place, so WriteUserSettings returns false.
    QVERIFY(QDir(dir.path()).mkdir("config.ini"));
    QVERIFY(!WriteUserSettings(path, TUserSettings{}));

    QFile blocker(dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file used as the base folder cannot hold subfolders, so preparation returns an empty
    // optional.
    QVERIFY(!PrepareSettingsFile(dir.filePath("blocker"), nullptr).has_value());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
