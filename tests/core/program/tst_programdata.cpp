/*
 * Tests the reader for the program data file, a list of key=value lines that fill a ProgramInfo.
 * applyProgramDataLine handles one line at a time and is checked row by row. readProgramInfo reads
 * a whole file at the place given by programDataPath, and returns no record when that file cannot
 * be read. The message for a missing file is also checked, and so is the start-up rule that the
 * offered documents folder is only named, not created.
 */
#include "ProgramFolders.h"
#include "ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestProgramData : public QObject
{
    Q_OBJECT

private slots:
    void lineRules_data();
    void lineRules();
    void missingOrUnreadableFileGivesNoRecord();
    void readsEveryKnownKeyFromFile();
    void missingFileTextIsExact();
    void startUpMakesNoDocumentsFolder();
};

void TestProgramData::lineRules_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("versionBuild");

    QTest::newRow("plain key") << QStringList{"AppName=Converter"} << "Converter" << "";
    // Keys are matched exactly, so a blank before '=' makes an unknown key.
    QTest::newRow("blank before equals sets nothing") << QStringList{"AppName =Converter"} << "" << "";
    QTest::newRow("blank after equals is kept") << QStringList{"AppName= Converter "} << " Converter " << "";
    // The line is split at the first '=', so later ones stay in the value.
    QTest::newRow("value holding equals arrives whole")
        << QStringList{"AppName=a=b=c"} << "a=b=c" << "";
    // A line with no '=' sets its key to empty.
    QTest::newRow("bare key empties earlier value")
        << QStringList{"AppName=Converter", "AppName"} << "" << "";
    QTest::newRow("other letter case sets nothing") << QStringList{"appname=Converter"} << "" << "";
    QTest::newRow("later duplicate wins") << QStringList{"VersionBuild=1", "VersionBuild=2"} << "" << "2";
    // "[Settings]" lines are passed over wherever they appear. Other headers do not stop reading
    // either, as the next row shows.
    QTest::newRow("settings header anywhere is skipped")
        << QStringList{"[Settings]", "AppName=A", "[Settings]", "VersionBuild=7"} << "A" << "7";
    QTest::newRow("other headers and comments ignored")
        << QStringList{"[Other]", "; AppName=X", "AppName=A"} << "A" << "";
}

void TestProgramData::lineRules()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, appName);
    QFETCH(QString, versionBuild);
    // A fresh record for each row, so the expected values come only from that row's lines.
    ProgramInfo info;
    for (const QString& line : lines)
        applyProgramDataLine(info, line);
    QCOMPARE(info.appName, appName);
    QCOMPARE(info.versionBuild, versionBuild);
}

void TestProgramData::missingOrUnreadableFileGivesNoRecord()
{
    QTemporaryDir dir;
    QVERIFY(!readProgramInfo(dir.filePath("nothing/const.dat")).has_value());
    // A folder where the file should be cannot be read as one.
    QVERIFY(QDir(dir.path()).mkpath("data/const.dat"));
    QVERIFY(!readProgramInfo(dir.filePath("data/const.dat")).has_value());
}

void TestProgramData::readsEveryKnownKeyFromFile()
{
    QTemporaryDir dir;
    // The path lies in a data subfolder of the given program folder, which is created before
    // writing.
    const QString path = programDataPath(dir.path() + '/');
    QVERIFY(QDir(dir.path()).mkpath("data"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // CRLF endings must be stripped from the values. The key names are spelled as the reader
    // matches them.
    file.write("AppFAQUR=faq\r\nAppDownloadFAQUR=dl\r\nAppFeedbackURL=fb\r\nAppHelpURL=help\r\n"
               "AppPublisherURL=pub\r\nAppSupportURL=sup\r\nVersionInfo=1.2\r\nVersionBuild=300\r\n"
               "AppName=\xe8\xbd\xac\xe6\x8d\xa2\r\nSupportMail=m\r\nAppCopyright=c\r\n");
    file.close();

    const std::optional<ProgramInfo> info = readProgramInfo(path);
    QVERIFY(info.has_value());
    QCOMPARE(info->faqUrl, QString("faq"));
    QCOMPARE(info->downloadFaqUrl, QString("dl"));
    QCOMPARE(info->feedbackURL, QString("fb"));
    QCOMPARE(info->appHelpURL, QString("help"));
    QCOMPARE(info->appPublisherURL, QString("pub"));
    QCOMPARE(info->appSupportURL, QString("sup"));
    QCOMPARE(info->versionInfo, QString("1.2"));
    QCOMPARE(info->versionBuild, QString("300"));
    QCOMPARE(info->appName, QString::fromUtf8("\xe8\xbd\xac\xe6\x8d\xa2"));
    QCOMPARE(info->supportMail, QString("m"));
    QCOMPARE(info->appCopyright, QString("c"));
    // No line sets this field, so it keeps its empty default.
    QVERIFY(info->appUpdatesURL.isEmpty());
}

void TestProgramData::missingFileTextIsExact()
{
    // The given path appears unchanged inside double quotes.
    QCOMPARE(missingProgramDataText("/opt/p/data/const.dat"),
             QString("Can't load program data.\n\rCheck file \"/opt/p/data/const.dat\" exists."));
}

// The destination offered at first start is only named; it is made when
// the user agrees to convert into it.
void TestProgramData::startUpMakesNoDocumentsFolder()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at an empty folder and XDG_CONFIG_HOME is unset, so no user-dirs settings exist.
    // The documents folder then falls back to HOME/Documents.
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    const ShellPaths paths = ShellPaths::fromSystem();
    // HOME is restored right after the lookup, so the rest of the process sees the real one.
    qputenv("HOME", oldHome);
    QCOMPARE(paths.documentsFolder, home.filePath("Documents") + '/');
    QVERIFY(!QFileInfo::exists(home.filePath("Documents")));
    QVERIFY(!QFileInfo::exists(home.filePath("Pictures")));
}

QTEST_GUILESS_MAIN(TestProgramData)
#include "tst_programdata.moc"
