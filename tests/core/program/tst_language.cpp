/*
 * Tests language files and the LanguageManager that loads them from a program folder.
 * parseLanguageText and parseLanguageFileName are checked on their own. The manager tests write
 * .lng files under a fresh temporary folder, point the manager at it with setProgramFolder, and
 * activate a code with setLanguageCode. They then read messages with langText, apply form texts to
 * QObject trees with applyTexts, or fill the global message table with loadMessageTable, and
 * failures leave their text in lastError. Qt's own translations are switched separately by
 * useQtTranslation.
 */
#include "LanguageFile.h"
#include "LanguageManager.h"
#include "QtTranslation.h"
#include "MessageTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates parent folders first, so files under Langs/ or Langs/sub/ can be written directly.
void writeFile(const QString& path, const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A form-like object tree for applying form texts. Its section name is its
// class info, not its C++ class name.
class FakeForm : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TFakeForm")
    Q_PROPERTY(QString caption MEMBER caption)

public:
    // A MEMBER property, so the manager can set it by name through Qt's property system.
    QString caption;
};

class FakeControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)

public:
    // Writable by name as the "text" property, the name used after the dot in form-text keys.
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
    // Shared by all test functions; init empties it before each one.
    QTemporaryDir m_dir;
};

// Qt Test calls this before every test function. removeRecursively deletes the folder itself, so
// it is made again, giving each test an empty program folder.
void TestLanguage::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.path()));
}

void TestLanguage::parsesSectionsEscapesAndBlanks()
{
    // Lines end in CRLF, and lines starting with ';' or '#' are comments. The value of Two holds a
    // backslash-n and a doubled backslash, which parse to a newline and a single backslash.
    const LanguageFile file = parseLanguageText(
        "; comment\r\n[Language]\r\nName=Deutsch\r\n[Messages]\r\nConvertedMsg= file(s) done.\r\n"
        "Two=line\\none\\\\two\r\n# other comment\r\n[TForm2]\r\nlbl_x.text=Hallo\r\nnoDot=ignored\r\n");
    QCOMPARE(file.name, QString("Deutsch"));
    // The blank after '=' stays part of the value.
    QCOMPARE(file.messages.value("ConvertedMsg"), QString(" file(s) done."));
    QCOMPARE(file.messages.value("Two"), QString("line\none\\two"));
    const QList<FormTextEntry> entries = file.formTexts.value("TForm2");
    // noDot has no dot to split into object and property, so it yields no entry.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().objectName, QString("lbl_x"));
    QCOMPARE(entries.first().property, QString("text"));
    QCOMPARE(entries.first().value, QString("Hallo"));
}

void TestLanguage::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("plain") << "English.en.lng" << "en";
    // The code is the part just before ".lng", so earlier dots belong to the name.
    QTest::newRow("dots in name") << "Chinese.Simplified.zh.lng" << "zh";
    // A name without a code part, or without the .lng extension, is not recognised.
    QTest::newRow("no code") << "English.lng" << "";
    QTest::newRow("other extension") << "English.en.txt" << "";
}

void TestLanguage::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    const std::optional<LanguageFileName> parsed = parseLanguageFileName(name);
    // A result is expected exactly when the row has a code.
    QCOMPARE(parsed.has_value(), !code.isEmpty());
    if (parsed)
        QCOMPARE(parsed->code, code);
}

void TestLanguage::discoveryListsEachCodeOnceAndPrefersLangsFolder()
{
    const QString program = m_dir.path() + '/';
    // Only a loose file in the program folder exists, and it is listed as "code=Name".
    writeFile(program + "Loose.fr.lng", "[Language]\nName=Français\n");
    LanguageManager manager;
    manager.setProgramFolder(program);
    QStringList languages;
    QVERIFY(manager.getAvailableLanguages(languages));
    QCOMPARE(languages, QStringList{QString::fromUtf8("fr=Français")});

    writeFile(program + "Langs/A.en.lng", "[Language]\nName=English\n");
    writeFile(program + "Langs/B.en.lng", "[Language]\nName=English too\n");
    writeFile(program + "Langs/C.zh.lng", "[Language]\nName=Chinese\n");
    writeFile(program + "Langs/sub/D.de.lng", "[Language]\nName=Deutsch\n");
    manager.setProgramFolder(program);
    languages.clear();
    QVERIFY(manager.getAvailableLanguages(languages));
    // Once a Langs folder exists, the loose fr file is no longer listed. The two en files give one
    // entry carrying the name from A.en.lng, and D.de.lng in a subfolder of Langs is not found.
    QCOMPARE(languages, (QStringList{"en=English", "zh=Chinese"}));
}

void TestLanguage::activationRaisesEventOnlyOnSuccess()
{
    writeFile(m_dir.filePath("Langs/E.en.lng"), "[Language]\nName=English\n[Messages]\nTitleMsg=T\n");
    LanguageManager manager;
    manager.setProgramFolder(m_dir.path());
    int events = 0;
    // Counts calls, so the test can tell which activations raised the event.
    manager.onLanguageChanged = [&events](LanguageManager*) { ++events; };

    manager.setLanguageCode("en");
    QCOMPARE(events, 1);
    QCOMPARE(manager.languageCode(), QString("en"));
    QCOMPARE(manager.languageName(), QString("English"));
    QVERIFY(manager.lastError().isEmpty());
    QCOMPARE(manager.langText("TitleMsg", "d"), QString("T"));

    // Activating the code that is already active still raises the event.
    manager.setLanguageCode("en");
    QCOMPARE(events, 2);

    // A failed activation raises no event and records the error. It also drops the previously
    // active language, so lookups fall back to the given default.
    manager.setLanguageCode("xx");
    QCOMPARE(events, 2);
    QCOMPARE(manager.lastError(), QString("Language not found"));
    QVERIFY(manager.languageCode().isEmpty());
    QCOMPARE(manager.langText("TitleMsg", "d"), QString("d"));
}

void TestLanguage::filesOfOneCodeAreMerged()
{
    writeFile(m_dir.filePath("Langs/A.en.lng"), "[Messages]\nOne=1\n");
    writeFile(m_dir.filePath("Langs/B.en.lng"), "[Messages]\nTwo=2\n");
    LanguageManager manager;
    manager.setProgramFolder(m_dir.path());
    manager.setLanguageCode("en");
    // Messages from both en files are available together.
    QCOMPARE(manager.langText("One", {}), QString("1"));
    QCOMPARE(manager.langText("Two", {}), QString("2"));
    // After clear(true, false) the messages are gone and the default is returned.
    manager.clear(true, false);
    QCOMPARE(manager.langText("One", "gone"), QString("gone"));
}

void TestLanguage::formTextsApplyToChildrenAndForm()
{
    writeFile(m_dir.filePath("Langs/A.en.lng"),
              "[TFakeForm]\nform.caption=Window\nlabel.text=Label\nabsent.text=skipped\n");
    LanguageManager manager;
    manager.setProgramFolder(m_dir.path());
    manager.setLanguageCode("en");

    FakeForm form;
    form.setObjectName("form");
    auto* label = new FakeControl;
    label->setObjectName("label");
    label->setParent(&form);
    // The section comes from the form's LanguageSection class info. "form.caption" is applied to
    // the form itself because the form's object name is "form".
    QVERIFY(manager.applyTexts(&form));
    QCOMPARE(form.caption, QString("Window"));
    QCOMPARE(label->text, QString("Label"));

    // Another class's texts can be applied by naming the class.
    FakeForm other;
    other.setObjectName("form");
    // Passing the section name explicitly selects TFakeForm's texts.
    QVERIFY(manager.applyTexts(&other, "TFakeForm"));
    QCOMPARE(other.caption, QString("Window"));
}

void TestLanguage::missingPropertyStopsAndIsReported()
{
    writeFile(m_dir.filePath("Langs/A.en.lng"),
              "[TFakeForm]\nfirst.text=applied\nsecond.colour=red\nthird.text=not reached\n");
    LanguageManager manager;
    manager.setProgramFolder(m_dir.path());
    manager.setLanguageCode("en");

    FakeForm form;
    FakeControl first, second, third;
    first.setObjectName("first");
    second.setObjectName("second");
    third.setObjectName("third");
    for (FakeControl* control : {&first, &second, &third})
        control->setParent(&form);
    // Applying stops at the first missing property and returns false: first has been set, third
    // has not.
    QVERIFY(!manager.applyTexts(&form));
    QCOMPARE(first.text, QString("applied"));
    QVERIFY(third.text.isEmpty());
    QCOMPARE(manager.lastError(), QString("second.colour: no such property"));
    // QObject::setProperty with an undeclared name would add a dynamic property, so second must
    // have none.
    QVERIFY(second.dynamicPropertyNames().isEmpty());
}

void TestLanguage::warningTextIsComposedExactly()
{
    writeFile(m_dir.filePath("Langs/A.en.lng"), "[Language]\nName=English\n[TFakeForm]\nbox.bogus=x\n");
    LanguageManager manager;
    manager.setProgramFolder(m_dir.path());
    manager.setLanguageCode("en");
    FakeForm form;
    FakeControl box;
    box.setObjectName("box");
    box.setParent(&form);
    QVERIFY(!manager.applyTexts(&form));
    // Built from the language name and code, then the form and class names in brackets, then
    // lastError from the failed apply above.
    QCOMPARE(languageWarningText(manager, "FormAboutDlg", "TFormAboutDlg"),
             QString("English (en): [FormAboutDlg (TFormAboutDlg)] box.bogus: no such property"));
}

void TestLanguage::messageTableFollowsActiveLanguage()
{
    // All global texts must start empty. This holds only because no earlier test function calls
    // loadMessageTable; Qt Test runs them in declaration order.
    for (const MessageTableEntry& entry : kMessageTable)
        QVERIFY2(entry.text->isEmpty(), entry.key);

    QByteArray full = "[Messages]\n";
    // Each key gets the value "full <key>", so a key paired with the wrong text pointer shows up
    // in the comparisons.
    for (const MessageTableEntry& entry : kMessageTable)
        full += QByteArray(entry.key) + "=full " + entry.key + "\n";
    writeFile(m_dir.filePath("Langs/Full.en.lng"), full);
    writeFile(m_dir.filePath("Langs/Some.de.lng"), "[Messages]\nTitleMsg=Titel\n");
    LanguageManager manager;
    manager.setProgramFolder(m_dir.path());

    manager.setLanguageCode("en");
    // Copies the active language's messages into the global strings the table entries point to.
    loadMessageTable(manager);
    QCOMPARE(TitleMsg, QString("full TitleMsg"));
    QCOMPARE(FailToCreateFolder, QString("full FailToCreateFolder"));
    // messageText looks a key up through the same table.
    QCOMPARE(messageText("ConvertingMsg"), QString("full ConvertingMsg"));

    manager.setLanguageCode("de");
    loadMessageTable(manager);
    QCOMPARE(TitleMsg, QString("Titel"));
    // The de file holds only TitleMsg, so switching to it empties every other entry rather than
    // keeping the English text.
    for (const MessageTableEntry& entry : kMessageTable) {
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

void TestLanguage::shippedLanguagesHoldEveryMessage()
{
    QFETCH(QString, file);
    const std::optional<LanguageFile> language =
        readLanguageFile(QStringLiteral(NV_SOURCE_DIR "/Langs/") + file);
    QVERIFY(language.has_value());
    QVERIFY(!language->name.isEmpty());
    for (const MessageTableEntry& entry : kMessageTable)
        QVERIFY2(!language->messages.value(entry.key).isEmpty(), entry.key);
    if (file.startsWith("English"))
        QCOMPARE(language->messages.value("ConvertingMsg"), QString("Converting..."));
}

// Qt's OK button text, looked up the way its dialog button boxes do.
static QString qtOkText()
{
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

void TestLanguage::qtTextsFollowTheLanguage()
{
    useQtTranslation(QStringLiteral("zh"));
    QCOMPARE(qtOkText(), QString::fromUtf8("\xe7\xa1\xae\xe5\xae\x9a")); // 确定
    // An unknown code must leave Qt untranslated, so the Chinese translator installed before has
    // to be removed.
    useQtTranslation(QStringLiteral("xx")); // Qt has no such translation
    QCOMPARE(qtOkText(), QStringLiteral("OK"));
    useQtTranslation(QStringLiteral("zh"));
    // Switching from zh to en likewise removes the Chinese translator, which gives the
    // untranslated text.
    useQtTranslation(QStringLiteral("en"));
    QCOMPARE(qtOkText(), QStringLiteral("OK"));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
