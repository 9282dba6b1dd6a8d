/*
 * Tests the language layer. ParseLanguageText and ParseLanguageFileName read .lng files.
 * TLanguageManager finds, activates and merges languages and applies form texts to object trees
 * through Qt properties. LoadMessageTable fills the message table, and UseQtTranslation switches
 * Qt's own strings. Each test writes its files into FDir, which init empties first, and builds its
 * own manager, calling SetProgramFolder before SetLanguageCode. TFakeForm and TFakeControl give
 * LangVCL named objects with a caption or text property to set.
 */
#include "UnitLanguageFile.h"
#include "UnitLanguageManager.h"
#include "UnitQtTranslation.h"
#include "UnitPdf2TextMsg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void WriteFile(const QString& path, const QByteArray& text)
{
    // The parent folders are created first, so files can go into Langs or nested folders that do
    // not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A form-like object tree for applying form texts.
class TFakeForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption MEMBER caption)

public:
    // Exposed as the caption property so an entry such as form.caption can set it.
    QString caption;
};

class TFakeControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)

public:
    // Exposed as the text property so an entry such as label.text can set it.
    QString text;
};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void parsesSectionsEscapesAndBlanks();
    void fileNames_data();
    void fileNames();
    void discoveryListsEachCodeOnceAndPrefersLangsFolder();
    void activationRaisesEventOnlyOnSuccess();
    void filesOfOneCodeAreMerged();
    void formTextsApplyToChildrenAndForm();
    void missingPropertyStopsAndIsReported();
    void warningTextIsComposedExactly();
    void messageTableFollowsActiveLanguage();
    void shippedLanguagesHoldEveryMessage_data();
    void shippedLanguagesHoldEveryMessage();
    void qtTextsFollowTheLanguage();

private:
    QTemporaryDir FDir;
};

void TestLanguage::init()
{
    QVERIFY(FDir.isValid());
    // removeRecursively deletes FDir's folder too, so mkpath recreates it empty for each test.
    QDir(FDir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(FDir.path()));
}

void TestLanguage::parsesSectionsEscapesAndBlanks()
{
    // The input mixes CRLF line ends, ; and # comment lines, a value with a leading blank,
    // backslash escapes, and a form key without a dot.
    const TLanguageFile file = ParseLanguageText(
        "; comment\r\n[Language]\r\nName=Deutsch\r\n[Messages]\r\nConvertedMsg= file(s) done.\r\n"
        "Two=line\\none\\\\two\r\n# other comment\r\n[TForm2]\r\nlbl_x.text=Hallo\r\nnoDot=ignored\r\n");
    QCOMPARE(file.name, QString("Deutsch"));
    // The blank after = is kept, so values are not trimmed on the left.
    QCOMPARE(file.messages.value("ConvertedMsg"), QString(" file(s) done."));
    // Backslash-n becomes a line break and a doubled backslash becomes a single one.
    QCOMPARE(file.messages.value("Two"), QString("line\none\\two"));
    const QList<TFormTextEntry> entries = file.formTexts.value("TForm2");
    // noDot=ignored lacks the object.property form, so lbl_x.text is the only entry.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().objectName, QString("lbl_x"));
    QCOMPARE(entries.first().property, QString("text"));
    QCOMPARE(entries.first().value, QString("Hallo"));
}

void TestLanguage::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    // The code is the part just before .lng, so extra dots belong to the name; a name with no
    // code, or with another extension, gives no result.
    QTest::newRow("plain") << "English.en.lng" << "en";
    QTest::newRow("dots in name") << "Chinese.Simplified.zh.lng" << "zh";
    QTest::newRow("no code") << "English.lng" << "";
    QTest::newRow("other extension") << "English.en.txt" << "";
}

void TestLanguage::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    const std::optional<TLanguageFileName> parsed = ParseLanguageFileName(name);
    QCOMPARE(parsed.has_value(), !code.isEmpty());
    if (parsed)
        QCOMPARE(parsed->code, code);
}

void TestLanguage::discoveryListsEachCodeOnceAndPrefersLangsFolder()
{
    // Loose.fr.lng in the program folder is found only while no Langs folder exists.
    const QString program = FDir.path() + '/';
    WriteFile(program + "Loose.fr.lng", "[Language]\nName=Français\n");
    TLanguageManager manager;
    manager.SetProgramFolder(program);
    QStringList languages;
    QVERIFY(manager.GetAvailableLanguages(languages));
    QCOMPARE(languages, QStringList{QString::fromUtf8("fr=Français")});

    WriteFile(program + "Langs/A.en.lng", "[Language]\nName=English\n");
    WriteFile(program + "Langs/B.en.lng", "[Language]\nName=English too\n");
    WriteFile(program + "Langs/C.zh.lng", "[Language]\nName=Chinese\n");
    WriteFile(program + "Langs/sub/D.de.lng", "[Language]\nName=Deutsch\n");
    // SetProgramFolder is called again so the manager sees the newly written files.
    manager.SetProgramFolder(program);
    languages.clear();
    QVERIFY(manager.GetAvailableLanguages(languages));
    // Two en files give one entry, named from A.en.lng; D.de.lng in a subfolder is not found, and
    // the loose fr file is no longer listed.
    QCOMPARE(languages, (QStringList{"en=English", "zh=Chinese"}));
}

void TestLanguage::activationRaisesEventOnlyOnSuccess()
{
    WriteFile(FDir.filePath("Langs/E.en.lng"), "[Language]\nName=English\n[Messages]\nTitleMsg=T\n");
    TLanguageManager manager;
    manager.SetProgramFolder(FDir.path());
    int events = 0;
    // Counts the language-change events raised by SetLanguageCode.
    manager.fOnLanguageChanged = [&events](TLanguageManager*) { ++events; };

    manager.SetLanguageCode("en");
    QCOMPARE(events, 1);
    QCOMPARE(manager.LanguageCode(), QString("en"));
    QCOMPARE(manager.LanguageName(), QString("English"));
    QVERIFY(manager.LastError().isEmpty());
    QCOMPARE(manager.LangText("TitleMsg", "d"), QString("T"));

    // Activating the already active code raises the event again.
    manager.SetLanguageCode("en");
    QCOMPARE(events, 2);

    // An unknown code raises no event, records Language not found, clears the active code and
    // drops its texts, so LangText falls back to its default.
    manager.SetLanguageCode("xx");
    QCOMPARE(events, 2);
    QCOMPARE(manager.LastError(), QString("Language not found"));
    QVERIFY(manager.LanguageCode().isEmpty());
    QCOMPARE(manager.LangText("TitleMsg", "d"), QString("d"));
}

void TestLanguage::filesOfOneCodeAreMerged()
{
    // Two files share code en, and activating en must load messages from both.
    WriteFile(FDir.filePath("Langs/A.en.lng"), "[Messages]\nOne=1\n");
    WriteFile(FDir.filePath("Langs/B.en.lng"), "[Messages]\nTwo=2\n");
    TLanguageManager manager;
    manager.SetProgramFolder(FDir.path());
    manager.SetLanguageCode("en");
    QCOMPARE(manager.LangText("One", {}), QString("1"));
    QCOMPARE(manager.LangText("Two", {}), QString("2"));
    // After Clear(true, false) the loaded messages are gone and LangText returns its default.
    manager.Clear(true, false);
    QCOMPARE(manager.LangText("One", "gone"), QString("gone"));
}

void TestLanguage::formTextsApplyToChildrenAndForm()
{
    WriteFile(FDir.filePath("Langs/A.en.lng"),
              "[TFakeForm]\nform.caption=Window\nlabel.text=Label\nabsent.text=skipped\n");
    TLanguageManager manager;
    manager.SetProgramFolder(FDir.path());
    manager.SetLanguageCode("en");

    TFakeForm form;
    form.setObjectName("form");
    auto* label = new TFakeControl;
    label->setObjectName("label");
    label->setParent(&form);
    // LangVCL sets form.caption on the form and label.text on its child, and absent.text, whose
    // object does not exist, is skipped without failing.
    QVERIFY(manager.LangVCL(&form));
    QCOMPARE(form.caption, QString("Window"));
    QCOMPARE(label->text, QString("Label"));

    // Another class's texts can be applied by naming the class.
    TFakeForm other;
    other.setObjectName("form");
    QVERIFY(manager.LangVCL(&other, "TFakeForm"));
    QCOMPARE(other.caption, QString("Window"));
}

void TestLanguage::missingPropertyStopsAndIsReported()
{
    WriteFile(FDir.filePath("Langs/A.en.lng"),
              "[TFakeForm]\nfirst.text=applied\nsecond.colour=red\nthird.text=not reached\n");
    TLanguageManager manager;
    manager.SetProgramFolder(FDir.path());
    manager.SetLanguageCode("en");

    TFakeForm form;
    TFakeControl first, second, third;
    first.setObjectName("first");
    second.setObjectName("second");
    third.setObjectName("third");
    for (TFakeControl* control : {&first, &second, &third})
        control->setParent(&form);
    // Entries apply in file order and stop at the first one whose property does not exist: first
    // is set and third is never reached.
    QVERIFY(!manager.LangVCL(&form));
    QCOMPARE(first.text, QString("applied"));
    QVERIFY(third.text.isEmpty());
    QCOMPARE(manager.LastError(), QString("second.colour: no such property"));
    // The bad entry does not create a dynamic colour property on second.
    QVERIFY(second.dynamicPropertyNames().isEmpty());
}

void TestLanguage::warningTextIsComposedExactly()
{
    WriteFile(FDir.filePath("Langs/A.en.lng"), "[Language]\nName=English\n[TFakeForm]\nbox.bogus=x\n");
    TLanguageManager manager;
    manager.SetProgramFolder(FDir.path());
    manager.SetLanguageCode("en");
    TFakeForm form;
    TFakeControl box;
    box.setObjectName("box");
    box.setParent(&form);
    QVERIFY(!manager.LangVCL(&form));
    // The warning joins the language name and code, the two given names and LastError in a fixed
    // format.
    QCOMPARE(LanguageWarningText(manager, "FormAboutDlg", "TFormAboutDlg"),
             QString("English (en): [FormAboutDlg (TFormAboutDlg)] box.bogus: no such property"));
}

void TestLanguage::messageTableFollowsActiveLanguage()
{
    // Before any load, each message variable in kMessageTable is empty; the key is printed on
    // failure.
    for (const TMessageTableEntry& entry : kMessageTable)
        QVERIFY2(entry.text->isEmpty(), entry.key);

    QByteArray full = "[Messages]\n";
    for (const TMessageTableEntry& entry : kMessageTable)
        full += QByteArray(entry.key) + "=full " + entry.key + "\n";
    WriteFile(FDir.filePath("Langs/Full.en.lng"), full);
    WriteFile(FDir.filePath("Langs/Some.de.lng"), "[Messages]\nTitleMsg=Titel\n");
    TLanguageManager manager;
    manager.SetProgramFolder(FDir.path());

    manager.SetLanguageCode("en");
    // LoadMessageTable copies the active language's messages into the message variables; it is
    // called again after switching to de.
    LoadMessageTable(manager);
    QCOMPARE(TitleMsg, QString("full TitleMsg"));
    QCOMPARE(FailToCreateFolder, QString("full FailToCreateFolder"));
    QCOMPARE(MessageText("ConvertingMsg"), QString("full ConvertingMsg"));

    manager.SetLanguageCode("de");
    LoadMessageTable(manager);
    QCOMPARE(TitleMsg, QString("Titel"));
    // A key missing from de leaves its variable empty rather than keeping the en text.
    for (const TMessageTableEntry& entry : kMessageTable) {
        if (entry.text != &TitleMsg)
            QVERIFY2(entry.text->isEmpty(), entry.key);
    }
}

void TestLanguage::shippedLanguagesHoldEveryMessage_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "English.en.lng";
    QTest::newRow("Chinese") << "Chinese.zh.lng";
}

// Reads the shipped files from the source tree and requires a language name and non-empty text for
// every key in the message table.
void TestLanguage::shippedLanguagesHoldEveryMessage()
{
    QFETCH(QString, file);
    const std::optional<TLanguageFile> language =
        ReadLanguageFile(QStringLiteral(NV_SOURCE_DIR "/Langs/") + file);
    QVERIFY(language.has_value());
    QVERIFY(!language->name.isEmpty());
    for (const TMessageTableEntry& entry : kMessageTable)
        QVERIFY2(!language->messages.value(entry.key).isEmpty(), entry.key);
    if (file.startsWith("English"))
        QCOMPARE(language->messages.value("ConvertingMsg"), QString("Converting..."));
}

// Qt's OK button text, looked up the way its dialog button boxes do.
static QString qtOkText()
{
    // QPlatformTheme is the translation context under which Qt looks up its standard button texts.
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

void TestLanguage::qtTextsFollowTheLanguage()
{
    UseQtTranslation(QStringLiteral("zh"));
    QCOMPARE(qtOkText(), QString::fromUtf8("\xe7\xa1\xae\xe5\xae\x9a")); // 确定
    UseQtTranslation(QStringLiteral("xx")); // Qt has no such translation
    QCOMPARE(qtOkText(), QStringLiteral("OK"));
    // Switching to en after zh must remove the Chinese translation, so OK returns to Qt's English
    // default.
    UseQtTranslation(QStringLiteral("zh"));
    UseQtTranslation(QStringLiteral("en"));
    QCOMPARE(qtOkText(), QStringLiteral("OK"));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
