/*
 * Tests AboutDialog::initialize against a sample ProgramInfo and against language files written
 * into a temporary program folder. init empties that folder and sets the language code to "none"
 * before each test, so only tests that call useLanguage see translated texts. The checks show that
 * program data fills the labels first and language entries then overwrite them. A language entry
 * naming an unknown property raises one message box, which ModalDialogDriver answers. Clicking a
 * LinkLabel whose address is empty calls no opener.
 */
#include "ModalDialogDriver.h"
#include "AboutDialog.h"
#include "LanguageManager.h"
#include "LinkLabel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sample with both link addresses set; emptyLinkOpensNothing clears the support address in its own
// copy.
ProgramInfo sampleInfo()
{
    ProgramInfo info;
    info.appName = "Converter";
    info.versionInfo = "1.2";
    info.versionBuild = "300";
    info.appCopyright = "(c) Norvane";
    info.appPublisherURL = "https://home.example/";
    info.appSupportURL = "https://support.example/";
    return info;
}

} // namespace

class TestAboutDialog : public QObject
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
    void useLanguage(const QByteArray& text);

    // Serves as the program folder, with the language files under Langs; it lives across tests and
    // init empties it each time.
    QTemporaryDir m_dir;
};

void TestAboutDialog::init()
{
    // Removing the whole directory drops language files left by earlier tests, and mkpath then
    // recreates it with an empty Langs.
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("Langs")));
    langManager().setProgramFolder(m_dir.path());
    langManager().setLanguageCode("none"); // no language active
}

void TestAboutDialog::useLanguage(const QByteArray& text)
{
    // Writes the text as the only language file, named for code "en", then switches to that code;
    // the QCOMPARE fails the test if the manager did not take it.
    QFile file(m_dir.filePath("Langs/Test.en.lng"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    langManager().setLanguageCode("en");
    QCOMPARE(langManager().languageCode(), QString("en"));
}

void TestAboutDialog::withoutProgramDataNothingIsFilled()
{
    AboutDialog dialog;
    const QString title = dialog.windowTitle();
    // Without program data initialize returns false and changes neither the title nor the version
    // label.
    QVERIFY(!dialog.initialize(nullptr));
    QCOMPARE(dialog.windowTitle(), title);
    QVERIFY(dialog.lbl_version->text().isEmpty());
}

void TestAboutDialog::fillsFromProgramData()
{
    const ProgramInfo info = sampleInfo();
    AboutDialog dialog;
    QVERIFY(dialog.initialize(&info));
    QCOMPARE(dialog.windowTitle(), QString("About Converter"));
    QCOMPARE(dialog.lbl_programName->text(), QString("Converter"));
    // The version text joins "Version ", versionInfo, "(Build ", versionBuild and ")" with no
    // space before the bracket, so 1.2 and 300 give this string.
    QCOMPARE(dialog.lbl_version->text(), QString("Version 1.2(Build 300)"));
    QCOMPARE(dialog.lbl_copyright->text(), QString("(c) Norvane"));
    QCOMPARE(dialog.lbl_homepageURL->text(), QString("https://home.example/"));
    QCOMPARE(dialog.lbl_homepageURL->linkAddress(), QString("https://home.example/"));
    QCOMPARE(dialog.lbl_supprotURL->linkAddress(), QString("https://support.example/"));
    // The program image links to the publisher address, the same one as the homepage label.
    QCOMPARE(dialog.img_program->linkAddress(), QString("https://home.example/"));
    QCOMPARE(dialog.lbl_homepage->text(), QString("Homepage:"));
}

void TestAboutDialog::languageTextsHaveTheLastWord()
{
    useLanguage("[TFormAboutDlg]\nlbl_homepage.text=Startseite:\nlbl_version.text=Fassung\n");
    const ProgramInfo info = sampleInfo();
    AboutDialog dialog;
    QVERIFY(dialog.initialize(&info));
    QCOMPARE(dialog.lbl_homepage->text(), QString("Startseite:"));
    QCOMPARE(dialog.lbl_version->text(), QString("Fassung"));
    QCOMPARE(dialog.lbl_copyright->text(), QString("(c) Norvane"));
}

void TestAboutDialog::entryNamingMissingPropertyWarns()
{
    // Entries apply in file order: lbl_support succeeds, lbl_homepage.caption names no property
    // and stops the section, so btn_aboutOk.text is never reached.
    useLanguage("[Language]\nName=English\n[TFormAboutDlg]\nlbl_support.text=Hilfe:\n"
                "lbl_homepage.caption=wrong\nbtn_aboutOk.text=never\n");
    const ProgramInfo info = sampleInfo();
    AboutDialog dialog;
    ModalDialogDriver driver;
    // Answers the warning box with Ok so initialize can finish; the expected text names the
    // language, its code, the form and the failing entry.
    driver.answerMessageBox(QMessageBox::Ok);
    QVERIFY(dialog.initialize(&info));
    QCOMPARE(driver.answeredTexts(),
             QStringList{"English (en): [FormAboutDlg (TFormAboutDlg)] lbl_homepage.caption: no such property"});
    QVERIFY(driver.unexpectedTexts().isEmpty());
    // Entries before the failing one stay applied, later ones are not reached.
    QCOMPARE(dialog.lbl_support->text(), QString("Hilfe:"));
    QCOMPARE(dialog.btn_aboutOk->text(), QString("OK"));
}

void TestAboutDialog::emptyLinkOpensNothing()
{
    ProgramInfo info = sampleInfo();
    info.appSupportURL.clear();
    AboutDialog dialog;
    QVERIFY(dialog.initialize(&info));
    QStringList opened;
    for (LinkLabel* link : {dialog.lbl_supprotURL, dialog.lbl_homepageURL}) {
        // Replacing the opener records the requested addresses instead of opening them.
        link->opener = [&opened](const QString& address) {
            opened << address;
            return true;
        };
    }
    // The dialog is shown so the mouse clicks reach the labels.
    dialog.show();
    QVERIFY(dialog.lbl_supprotURL->text().isEmpty());
    QTest::mouseClick(dialog.lbl_supprotURL, Qt::LeftButton);
    QTest::mouseClick(dialog.lbl_homepageURL, Qt::LeftButton);
    // Only the homepage address is recorded, because the support label with an empty address
    // called no opener.
    QCOMPARE(opened, QStringList{"https://home.example/"});
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
