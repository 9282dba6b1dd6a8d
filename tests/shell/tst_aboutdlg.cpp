/*
 * Checks that the about dialog TFormAboutDlg fills its title, labels and links from a
 * TProgramInfo, and that the active language file then overrides its texts. init empties the
 * temporary folder, recreates Langs in it and points the shared LangManager there with no language
 * active, so each test starts untranslated. UseLanguage writes one .lng file and activates code
 * en. Without program data, Initialize returns false and changes nothing. A language entry naming
 * an absent property raises a warning that ModalDialogDriver answers.
 */
#include "ModalDialogDriver.h"
#include "UnitAboutDlg.h"
#include "UnitLanguageManager.h"
#include "UnitLinkLabel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The homepage URL also serves as the program image's link, as fillsFromProgramData checks.
TProgramInfo SampleInfo()
{
    TProgramInfo info;
    info.appName = "Converter";
    info.versionInfo = "1.2";
    info.VersionBuild = "300";
    info.appCopyright = "(c) Norvane";
    info.appPublisherURL = "https://home.example/";
    info.appSupportURL = "https://support.example/";
    return info;
}

} // namespace

class TestAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void withoutProgramDataNothingIsFilled();
    void fillsFromProgramData();
    void languageTextsHaveTheLastWord();
    void entryNamingMissingPropertyWarns();
    void emptyLinkOpensNothing();

private:
    void UseLanguage(const QByteArray& text);

    QTemporaryDir FDir;
};

void TestAboutDlg::init()
{
    // removeRecursively deletes FDir itself, so mkpath rebuilds it along with Langs.
    QDir(FDir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(FDir.filePath("Langs")));
    // LangManager is shared by all tests, so resetting it here keeps one test's language out of
    // the next.
    LangManager().SetProgramFolder(FDir.path());
    LangManager().SetLanguageCode("none"); // no language active
}

void TestAboutDlg::UseLanguage(const QByteArray& text)
{
    QFile file(FDir.filePath("Langs/Test.en.lng"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    LangManager().SetLanguageCode("en");
    // Checking activation here makes a failed load fail at once instead of showing up later as a
    // wrong label text.
    QCOMPARE(LangManager().LanguageCode(), QString("en"));
}

void TestAboutDlg::withoutProgramDataNothingIsFilled()
{
    TFormAboutDlg dialog;
    const QString title = dialog.windowTitle();
    QVERIFY(!dialog.Initialize(nullptr));
    QCOMPARE(dialog.windowTitle(), title);
    QVERIFY(dialog.lbl_version->text().isEmpty());
}

void TestAboutDlg::fillsFromProgramData()
{
    const TProgramInfo info = SampleInfo();
    TFormAboutDlg dialog;
    QVERIFY(dialog.Initialize(&info));
    QCOMPARE(dialog.windowTitle(), QString("About Converter"));
    QCOMPARE(dialog.lbl_programName->text(), QString("Converter"));
    // The version label joins versionInfo and VersionBuild with no space before (Build.
    QCOMPARE(dialog.lbl_version->text(), QString("Version 1.2(Build 300)"));
    QCOMPARE(dialog.lbl_copyright->text(), QString("(c) Norvane"));
    QCOMPARE(dialog.lbl_homepageURL->text(), QString("https://home.example/"));
    QCOMPARE(dialog.lbl_homepageURL->LinkAddress(), QString("https://home.example/"));
    QCOMPARE(dialog.lbl_supprotURL->LinkAddress(), QString("https://support.example/"));
    QCOMPARE(dialog.img_program->LinkAddress(), QString("https://home.example/"));
    // Labels not fed from program data keep their built-in text while no language is active.
    QCOMPARE(dialog.lbl_homepage->text(), QString("Homepage:"));
}

void TestAboutDlg::languageTextsHaveTheLastWord()
{
    UseLanguage("[TFormAboutDlg]\nlbl_homepage.text=Startseite:\nlbl_version.text=Fassung\n");
    const TProgramInfo info = SampleInfo();
    TFormAboutDlg dialog;
    QVERIFY(dialog.Initialize(&info));
    QCOMPARE(dialog.lbl_homepage->text(), QString("Startseite:"));
    QCOMPARE(dialog.lbl_version->text(), QString("Fassung"));
    QCOMPARE(dialog.lbl_copyright->text(), QString("(c) Norvane"));
}

void TestAboutDlg::entryNamingMissingPropertyWarns()
{
    UseLanguage("[Language]\nName=English\n[TFormAboutDlg]\nlbl_support.text=Hilfe:\n"
                "lbl_homepage.caption=wrong\nbtn_aboutOk.text=never\n");
    const TProgramInfo info = SampleInfo();
    TFormAboutDlg dialog;
    ModalDialogDriver driver;
    // The warning arrives as a message box, which is answered here with OK.
    driver.answerMessageBox(QMessageBox::Ok);
    // Initialize still returns true even though a language entry failed.
    QVERIFY(dialog.Initialize(&info));
    // The warning joins the language name and code, the two names in brackets, and the failing
    // entry with its reason.
    QCOMPARE(driver.answeredTexts(),
             QStringList{"English (en): [FormAboutDlg (TFormAboutDlg)] lbl_homepage.caption: no such property"});
    QVERIFY(driver.unexpectedTexts().isEmpty());
    // Entries before the failing one stay applied, later ones are not reached.
    QCOMPARE(dialog.lbl_support->text(), QString("Hilfe:"));
    QCOMPARE(dialog.btn_aboutOk->text(), QString("OK"));
}

void TestAboutDlg::emptyLinkOpensNothing()
{
    TProgramInfo info = SampleInfo();
    info.appSupportURL.clear();
    TFormAboutDlg dialog;
    QVERIFY(dialog.Initialize(&info));
    QStringList opened;
    // Both links get a recording opener, so clicks collect addresses instead of launching
    // anything.
    for (TLinkLabel* link : {dialog.lbl_supprotURL, dialog.lbl_homepageURL}) {
        link->opener = [&opened](const QString& address) {
            opened << address;
            return true;
        };
    }
    dialog.show();
    // With appSupportURL cleared, the support link shows no text and a click on it does not reach
    // the opener, so only the homepage address is recorded.
    QVERIFY(dialog.lbl_supprotURL->text().isEmpty());
    QTest::mouseClick(dialog.lbl_supprotURL, Qt::LeftButton);
    QTest::mouseClick(dialog.lbl_homepageURL, Qt::LeftButton);
    QCOMPARE(opened, QStringList{"https://home.example/"});
}

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
