/*
 * Starts the whole main window from a ProgramFolderFixture copy of the program's files and checks
 * it as a user meets it: startup with and without program data, English or a readable default
 * skin, language switching across the window and its dialogs, saved settings, shortcuts, resizing
 * and the boxes it shows. Each test builds its own fixture and window, editing the copied files
 * first when it needs a broken start. The per-test ModalDialogDriver answers queued boxes in order
 * and records any other. Two tests switch the shared language manager back to English before they
 * end.
 */
#include "ModalDialogDriver.h"
#include "ProgramFolderFixture.h"
#include "WindowChild.h"
#include "AboutDialog.h"
#include "CompletionDialog.h"
#include "FileListColumn.h"
#include "FileListView.h"
#include "PdfListModel.h"
#include "RejectedFilesDialog.h"
#include "LanguageFile.h"
#include "LanguageManager.h"
#include "MessageTable.h"
#include "MainWindow.h"
#include "ProgressDialog.h"
#include "SameNameDialog.h"
#include "FolderPickerDialog.h"
#include "SkinFile.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Items of the Language menu; each carries its language code in data().
QList<QAction*> languageItems(const MainWindow& form)
{
    return child<QMenu>(form, "Language1")->actions();
}

QStringList languageCodes(const MainWindow& form)
{
    QStringList codes;
    for (const QAction* item : languageItems(form))
        codes << item->data().toString();
    return codes;
}

// Returns null when no item has that code.
QAction* languageItem(const MainWindow& form, const QString& code)
{
    for (QAction* item : languageItems(form)) {
        if (item->data().toString() == code)
            return item;
    }
    return nullptr;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so the contains checks on it fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startsWithSkinEnglishAndFullMenu();
    void everyShippedFormTextApplies_data();
    void everyShippedFormTextApplies();
    void startsWithoutProgramData();
    void settingsFolderIsNamedAfterProgram();
    void startsWithoutEnglish();
    void twoFilesForOneCodeAreListedOnce();
    void languageSwitchRelabelsWindowsAndTable();
    void brokenDefaultSkinIsToldOnceAndLeavesTheLook();
    void exitDoesNotSaveButCloseDoes();
    void settingsComeBackIntoControls();
    void choicesComeBackAfterRestart();
    void shortcutsReachTheirCommands_data();
    void shortcutsReachTheirCommands();
    void resizeKeepsThePanelRule_data();
    void resizeKeepsThePanelRule();
    void webLinkFailuresNameTheirAddress();
    void messageBoxOpensCentredOnWindow();

private:
    // Parented to the test object; init deletes the previous one so only one driver watches for
    // boxes.
    ModalDialogDriver* m_driver = nullptr;
};

void TestMainWindow::init()
{
    // A fresh driver per test; it rejects and records any box not expected.
    delete m_driver;
    m_driver = new ModalDialogDriver(this);
    // Clears the skin a previous test applied, so each start begins without a style sheet.
    qApp->setStyleSheet({});
}

void TestMainWindow::startsWithSkinEnglishAndFullMenu()
{
    ProgramFolderFixture fixture;
    const auto form = fixture.start();
    // A normal start shows no box at all.
    QVERIFY(m_driver->unexpectedTexts().isEmpty());

    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));
    QVERIFY(form->programInfo() != nullptr);
    QCOMPARE(form->skinPath(), fixture.programFile("skin/2010Silver_Aero.skn"));
    QVERIFY(!qApp->styleSheet().isEmpty());
    // The message table is filled from the English file during startup.
    QCOMPARE(ConvertingMsg, QString("Converting..."));

    QCOMPARE(form->minimumSize(), QSize(590, 560));
    // Chinese is listed before English.
    QCOMPARE(languageCodes(*form), (QStringList{"zh", "en"}));
    QVERIFY(!child<QAction>(*form, "ChooseSkin1")->isVisible());
    QVERIFY(child<QAction>(*form, "mi_IsAlwaysShow")->isChecked());
    // With an empty list every remove command is disabled, in the menus and the pop-up menu alike.
    for (QAction* remove :
         {child<QAction>(*form, "mi_remove"), child<QAction>(*form, "mi_removeall"),
          child<QAction>(*form, "mmi_Remove"), child<QAction>(*form, "mmi_RemoveAll"),
          child<QAction>(*form, "pmi_RemoveItem"), child<QAction>(*form, "pmi_RemoveAllItem")})
        QVERIFY2(!remove->isEnabled(), qPrintable(remove->objectName()));
    QVERIFY(!child<QToolButton>(*form, "btn_Remove")->isEnabled());
    QVERIFY(child<QAction>(*form, "pmi_OpenPdfFile")->isEnabled());

    // First run: the documents folder is the destination and the settings
    // folder exists, but nothing is written before the window closes.
    QCOMPARE(child<QComboBox>(*form, "Edit_Dir")->currentText(), fixture.paths().documentsFolder);
    QCOMPARE(form->lastConvertFolder(), fixture.paths().documentsFolder);
    QVERIFY(QFileInfo(QFileInfo(fixture.settingsFile()).path()).isDir());
    QVERIFY(!QFile::exists(fixture.settingsFile()));
}

void TestMainWindow::everyShippedFormTextApplies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "en" << "English.en.lng";
    QTest::newRow("Chinese") << "zh" << "Chinese.zh.lng";
}

// One entry of a language file with the window whose section holds it and
// the object it addresses there (the window itself or its child of that
// name; null when there is none).
struct ShippedEntry
{
    // The window whose language section holds the entry.
    QObject* window;
    // Null when neither the window nor any child has the entry's object name.
    QObject* target;
    FormTextEntry entry;
};

// For each window, looks up its section by languageSection; an entry naming the window itself
// targets the window, any other is searched among its children.
static QList<ShippedEntry> shippedEntries(const QList<QObject*>& windows, const LanguageFile& language)
{
    QList<ShippedEntry> entries;
    for (QObject* window : windows) {
        for (const FormTextEntry& entry : language.formTexts.value(languageSection(*window)))
            entries.append({window,
                            entry.objectName == window->objectName()
                                ? window
                                : window->findChild<QObject*>(entry.objectName),
                            entry});
    }
    return entries;
}

void TestMainWindow::everyShippedFormTextApplies()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    ProgramFolderFixture fixture;
    const auto form = fixture.start();
    // One window of every class the language files address; the dialogs are
    // fresh, so they still show their designed texts.
    AboutDialog about(form.get());
    RejectedFilesDialog imageExist(form.get());
    FolderPickerDialog selectFolder(form.get());
    ProgressDialog process(form.get());
    SameNameDialog sameName(form.get());
    CompletionDialog completed(form.get());
    const QList<QObject*> dialogs{&about, &imageExist, &selectFolder, &process, &sameName, &completed};
    const QList<QObject*> windows = QList<QObject*>{form.get()} + dialogs;

    // Reads the copied file, so the fixture's edits would show here.
    const std::optional<LanguageFile> language = readLanguageFile(fixture.programFile("Langs/" + file));
    QVERIFY(language.has_value());
    QStringList classes;
    for (const QObject* window : windows)
        classes << languageSection(*window);
    QStringList sections = language->formTexts.keys();
    sections.sort();
    classes.sort();
    // Sorted, so only the set matters: the file must have a section for each window's class and no
    // extra one.
    QCOMPARE(sections, classes);

    // The manager skips an entry whose object is missing, so a misspelt name
    // would go unnoticed there.
    const QList<ShippedEntry> entries = shippedEntries(windows, *language);
    for (const ShippedEntry& shipped : entries) {
        const FormTextEntry& entry = shipped.entry;
        const QString where = languageSection(*shipped.window) + ": " +
                              entry.objectName + '.' + entry.property;
        QVERIFY2(shipped.target != nullptr, qPrintable(where));
        // Only for English and only on the fresh dialogs is the current property expected to equal
        // the file's value before any switch.
        if (code == "en" && dialogs.contains(shipped.window))
            QVERIFY2(shipped.target->property(entry.property.toLatin1().constData()).toString()
                         == entry.value,
                     qPrintable(where + " differs from the designed text"));
    }

    // The switch relabels every window; a dialog would warn of a failed entry.
    languageItem(*form, code)->trigger();
    for (QObject* window : windows)
        QVERIFY2(langManager().applyTexts(window),
                 qPrintable(languageSection(*window) + QStringLiteral(": ") + langManager().lastError()));
    QVERIFY(m_driver->unexpectedTexts().isEmpty());
    // ...and each text then shows as the file has it.
    for (const ShippedEntry& shipped : entries)
        QCOMPARE(shipped.target->property(shipped.entry.property.toLatin1().constData()).toString(),
                 shipped.entry.value);
}

void TestMainWindow::startsWithoutProgramData()
{
    ProgramFolderFixture fixture;
    fixture.remove("data/const.dat");
    // Queued before start because the missing-data box appears while the window is built.
    m_driver->answerMessageBox(QMessageBox::Ok);
    const auto form = fixture.start();
    QCOMPARE(m_driver->answeredTexts(),
             QStringList{missingProgramDataText(fixture.programFile("data/const.dat"))});
    // Without program data there is no program info, but the title still comes from the language
    // file.
    QVERIFY(form->programInfo() == nullptr);
    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));

    // Help, Home Page, Submit Feedback and About say the data are missing.
    int opened = 0;
    // The opener counts calls and always returns true; a count of 0 after the loop proves none of
    // the four items tried to open anything.
    form->setUrlOpener([&opened](const QString&) { return ++opened > 0; });
    for (QAction* item : {child<QAction>(*form, "Help2"), child<QAction>(*form, "HomePage1"),
                          child<QAction>(*form, "submitFeedBack1"), child<QAction>(*form, "About1")}) {
        // One Ok is queued per item, since each is expected to show its own box.
        m_driver->answerMessageBox(QMessageBox::Ok);
        item->trigger();
    }
    QCOMPARE(opened, 0);
    // mid(1) skips the startup box; the other four all carry InvalidDataMsg.
    QCOMPARE(m_driver->answeredTexts().mid(1), QStringList(4, InvalidDataMsg));
    // Guards against the comparison passing with four empty strings.
    QVERIFY(!InvalidDataMsg.isEmpty());
    QVERIFY(m_driver->unexpectedTexts().isEmpty());
}

void TestMainWindow::settingsFolderIsNamedAfterProgram()
{
    ProgramFolderFixture fixture;
    // An AppName in the program data changes the folder name the settings go into.
    fixture.write("data/const.dat", "[Settings]\nAppName=Renamed\n");
    // Settings are written when the window closes, so it is closed at once.
    fixture.start()->close();
    QVERIFY(QFile::exists(fixture.settingsFile("Renamed")));

    fixture.remove("data/const.dat");
    // The startup box about the missing data needs its answer queued.
    m_driver->answerMessageBox(QMessageBox::Ok);
    fixture.start()->close();
    // Without program data the default program name is used for the settings folder.
    QVERIFY(QFile::exists(fixture.settingsFile("Norvane PDF to Text Converter")));
}

void TestMainWindow::startsWithoutEnglish()
{
    ProgramFolderFixture fixture;
    fixture.remove("Langs/English.en.lng");
    const auto form = fixture.start();
    // Without English the window title is empty.
    QVERIFY(form->windowTitle().isEmpty());
    // No language loaded leaves every message text empty.
    for (const MessageTableEntry& entry : kMessageTable)
        QVERIFY2(entry.text->isEmpty(), entry.key);
    QCOMPARE(langManager().lastError(), QString("Language not found"));
    // The designed texts stay.
    QCOMPARE(child<QGroupBox>(*form, "xpnl_SelectPages")->title(), QString("Selected Pages"));
    QCOMPARE(child<FileListView>(*form, "sklv_FileList")->columnCaptions(),
             QString("File Name|Size|Total Pages|Selected Pages|Status"));
    // The removed English file is no longer offered.
    QCOMPARE(languageCodes(*form), QStringList{"zh"});
}

void TestMainWindow::twoFilesForOneCodeAreListedOnce()
{
    ProgramFolderFixture fixture;
    // A second file for code "en"; it has no window title.
    fixture.write("Langs/Extra.en.lng", "[Language]\nName=English (extra)\n[Messages]\nExtraMsg=x\n");
    const auto form = fixture.start();
    // Still one "en" item, and the title below still holds the shipped English text.
    QCOMPARE(languageCodes(*form), (QStringList{"zh", "en"}));
    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));
}

void TestMainWindow::languageSwitchRelabelsWindowsAndTable()
{
    ProgramFolderFixture fixture;
    const auto form = fixture.start();
    AboutDialog about(form.get());
    // AboutDialog is filled from the program info before its label is read.
    QVERIFY(about.initialize(form->programInfo()));
    about.show();
    QCOMPARE(about.lbl_homepage->text(), QString("Homepage:"));

    // One trigger relabels the main window, its menus, the file list columns, the open About box
    // and the message table.
    languageItem(*form, "zh")->trigger();
    QCOMPARE(form->windowTitle(), QString::fromUtf8("Norvane PDF 转文本转换器"));
    QCOMPARE(child<QRadioButton>(*form, "cb_allPages")->text(), QString::fromUtf8("全部页面"));
    QCOMPARE(child<QMenu>(*form, "File1")->title(), QString::fromUtf8("文件(&F)"));
    QCOMPARE(child<FileListView>(*form, "sklv_FileList")->columnCaptions(),
             QString::fromUtf8("文件名|大小|总页数|所选页面|状态"));
    // The menu marks the language that is on.
    QVERIFY(languageItem(*form, "zh")->isChecked());
    QVERIFY(!languageItem(*form, "en")->isChecked());
    QCOMPARE(about.lbl_homepage->text(), QString::fromUtf8("主页："));
    QCOMPARE(ConvertingMsg, QString::fromUtf8("正在转换..."));
    // Words the rows and the rejected files show follow the language.
    RejectedFilesDialog rejected(form.get());
    // Only a password entry, so there is one row and the singular label, both in Chinese.
    rejected.fillFileList({}, {}, {"/in/locked.pdf"});
    QCOMPARE(rejected.lv1->topLevelItem(0)->text(1), QString::fromUtf8("未提供密码"));
    QCOMPARE(rejected.lbl_fileList->text(), QString::fromUtf8("无法将此 PDF 文件添加到列表。"));
    // An empty file is enough to be listed.
    QTemporaryDir pdfs;
    QFile listed(pdfs.filePath("a.pdf"));
    QVERIFY(listed.open(QIODevice::WriteOnly));
    listed.close();
    auto* files = form->findChild<PdfListModel*>();
    files->addFile(listed.fileName(), 3);
    // The Selected Pages column shows the all-pages word of the current language.
    QCOMPARE(files->index(0, ColumnSelectedPages).data().toString(), QString::fromUtf8("全部页面"));

    // Switching back relabels the same widgets, the list row and ConvertingMsg to English again.
    languageItem(*form, "en")->trigger();
    QCOMPARE(child<QRadioButton>(*form, "cb_allPages")->text(), QString("All Pages"));
    QCOMPARE(files->index(0, ColumnSelectedPages).data().toString(), QString("All Pages"));
    QCOMPARE(about.lbl_homepage->text(), QString("Homepage:"));
    QCOMPARE(ConvertingMsg, QString("Converting..."));
    QVERIFY(m_driver->unexpectedTexts().isEmpty());
}

void TestMainWindow::brokenDefaultSkinIsToldOnceAndLeavesTheLook()
{
    ProgramFolderFixture fixture;
    // The length is given explicitly because the bytes hold a NUL, where a plain const char* would
    // stop.
    fixture.write("skin/2010Silver_Aero.skn", QByteArray("\x1f\x8b\x08\0binary", 10));
    // A marker style sheet shows whether the failed skin replaced the look.
    qApp->setStyleSheet("QLabel { color: blue; }");
    m_driver->answerMessageBox(QMessageBox::Ok);
    const auto form = fixture.start();
    // Exactly one answered box: the failure is told once.
    QCOMPARE(m_driver->answeredTexts(),
             QStringList{skinLoadFailedText(fixture.programFile("skin/2010Silver_Aero.skn"))});
    QCOMPARE(qApp->styleSheet(), QString("QLabel { color: blue; }"));
    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));
}

void TestMainWindow::exitDoesNotSaveButCloseDoes()
{
    ProgramFolderFixture fixture;
    const auto form = fixture.start();
    form->show();
    // The item starts checked, so this trigger unchecks it.
    child<QAction>(*form, "mi_IsAlwaysShow")->trigger();
    QVERIFY(!form->showCompletion());

    // The application's own loop: it alone clears the exit request again,
    // so later tests can still run modal dialogs.
    QTimer::singleShot(0, child<QAction>(*form, "mi_Exit"), &QAction::trigger);
    QTimer guard; // ends a loop that Exit failed to end
    guard.setSingleShot(true);
    // If Exit fails, the guard ends the loop with 1 after five seconds, so the test fails instead
    // of hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0); // Exit ended the message loop
    // Leaving through Exit writes no settings.
    QVERIFY(!QFile::exists(fixture.settingsFile()));

    // Closing the window does write them.
    QVERIFY(form->close());
    const QByteArray saved = readAll(fixture.settingsFile());
    QVERIFY(saved.contains("FIsAlwaysShow=0"));
    QVERIFY(saved.contains("LastConvertFolder=" + fixture.paths().documentsFolder.toUtf8()));
}

void TestMainWindow::choicesComeBackAfterRestart()
{
    ProgramFolderFixture fixture;
    {
        const auto form = fixture.start();
        QVERIFY(child<QAction>(*form, "skin_2010Silver_Aero")->isChecked());
        child<QComboBox>(*form, "cbb_Encode")->setCurrentIndex(1);
        child<QCheckBox>(*form, "cb_writePageInfo")->setChecked(false);
        // click toggles the box from its unchecked start, and the restarted window must show it
        // checked.
        child<QCheckBox>(*form, "cb_originalFolder")->click();
        child<QCheckBox>(*form, "cb_ocr")->setChecked(false);
        child<QComboBox>(*form, "cbb_ocrLanguage")->setCurrentIndex(1);
        child<QAction>(*form, "skin_Midnight")->trigger();
        languageItem(*form, "zh")->trigger();
        form->show();
        form->setGeometry(QRect(40, 50, 800, 640));
        QVERIFY(form->close());
    }
    const QString midnight = QString::fromUtf8(readAll(fixture.programFile("skin/Midnight.skn")));
    // The look and the language are reset, so the restarted window can only get them back from the
    // settings.
    qApp->setStyleSheet({});
    langManager().setLanguageCode("en");

    const auto form = fixture.start();
    QCOMPARE(child<QComboBox>(*form, "cbb_Encode")->currentIndex(), 1);
    QVERIFY(!child<QCheckBox>(*form, "cb_writePageInfo")->isChecked());
    QVERIFY(child<QCheckBox>(*form, "cb_originalFolder")->isChecked());
    // A checked original-folder box disables the destination combo box.
    QVERIFY(!child<QComboBox>(*form, "Edit_Dir")->isEnabled());
    QVERIFY(!child<QCheckBox>(*form, "cb_ocr")->isChecked());
    // With OCR off, its language box is disabled but keeps its index.
    QVERIFY(!child<QComboBox>(*form, "cbb_ocrLanguage")->isEnabled());
    QCOMPARE(child<QComboBox>(*form, "cbb_ocrLanguage")->currentIndex(), 1);
    QCOMPARE(QFileInfo(form->skinPath()).fileName(), QString("Midnight.skn"));
    QVERIFY(child<QAction>(*form, "skin_Midnight")->isChecked());
    QVERIFY(!child<QAction>(*form, "skin_2010Silver_Aero")->isChecked());
    // The first 40 characters of the active sheet must occur in the Midnight file, so the sheet
    // came from that skin.
    QVERIFY(!qApp->styleSheet().isEmpty() && midnight.contains(qApp->styleSheet().left(40)));
    QCOMPARE(langManager().languageCode(), QString("zh"));
    QVERIFY(languageItem(*form, "zh")->isChecked());
    // Only the size is compared, not the position.
    QCOMPARE(form->size(), QSize(800, 640));
    // Leaves the shared manager in English for later tests.
    langManager().setLanguageCode("en");
}

void TestMainWindow::shortcutsReachTheirCommands_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("item");

    QTest::newRow("add files") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Add2";
    QTest::newRow("add folder") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) << "AddFolder2";
    QTest::newRow("remove") << QKeySequence(QKeySequence::Delete) << "mmi_Remove";
    QTest::newRow("convert") << QKeySequence(Qt::CTRL | Qt::Key_Return) << "mi_Convert";
    QTest::newRow("exit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "mi_Exit";
    QTest::newRow("help") << QKeySequence(Qt::Key_F1) << "Help2";
}

// Keys pressed in the file list trigger the menu items; the items' own
// commands are cut off, so only the routing is seen.
void TestMainWindow::shortcutsReachTheirCommands()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, item);
    ProgramFolderFixture fixture;
    const auto form = fixture.start();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* command = child<QAction>(*form, item.toLatin1().constData());
    // Every receiver of triggered is cut off, so Exit or Convert do nothing and only the routing
    // is observed.
    QObject::disconnect(command, &QAction::triggered, nullptr, nullptr);
    // Enabled by hand because some items, such as remove, start disabled with an empty list.
    command->setEnabled(true);
    QSignalSpy triggered(command, &QAction::triggered);
    FileListView* list = child<FileListView>(*form, "sklv_FileList");
    // The keys are sent to the list, which must pass them on to the items.
    list->setFocus();
    QTest::keySequence(list, keys);
    QCOMPARE(triggered.count(), 1);
}

void TestMainWindow::settingsComeBackIntoControls()
{
    ProgramFolderFixture fixture;
    // The settings folder may not exist before the first start, so it is made here.
    QDir().mkpath(QFileInfo(fixture.settingsFile()).path());
    QFile file(fixture.settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Folder]\nFolder0=/a\nFolder1=/b\nFolder2=/c\n[LastConvertFolder]\nLastConvertFolder=/b\n"
               "[LastSelFolder]\nLastSelFolder=/pdfs\n[FIsAlwaysShow]\nFIsAlwaysShow=0\n");
    file.close();

    const auto form = fixture.start();
    QStringList items;
    for (int index = 0; index < child<QComboBox>(*form, "Edit_Dir")->count(); ++index)
        items << child<QComboBox>(*form, "Edit_Dir")->itemText(index);
    QCOMPARE(items, (QStringList{"/a", "/b", "/c"}));
    // The current entry is LastConvertFolder's value, the second of three items.
    QCOMPARE(child<QComboBox>(*form, "Edit_Dir")->currentText(), QString("/b"));
    QCOMPARE(form->lastSelectedFolder(), QString("/pdfs"));
    QVERIFY(!form->showCompletion());
    QVERIFY(!child<QAction>(*form, "mi_IsAlwaysShow")->isChecked());
}

void TestMainWindow::resizeKeepsThePanelRule_data()
{
    QTest::addColumn<QSize>("requested");
    // A request below the minimum is expected to end at 590x560, as expandedTo gives.
    QTest::newRow("below the minimum") << QSize(300, 200);
    QTest::newRow("at the minimum") << QSize(590, 560);
    // An odd height checks that halving the panel rounds down consistently.
    QTest::newRow("odd height") << QSize(801, 677);
    QTest::newRow("large") << QSize(1200, 900);
}

void TestMainWindow::resizeKeepsThePanelRule()
{
    QFETCH(QSize, requested);
    ProgramFolderFixture fixture;
    const auto form = fixture.start();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(requested);
    // QTRY_COMPARE waits for the window system to apply the resize.
    QTRY_COMPARE(form->size(), requested.expandedTo(QSize(590, 560)));

    const QRect list = child<QFrame>(*form, "pnl_FileList")->geometry();
    const QRect pages = child<QGroupBox>(*form, "xpnl_SelectPages")->geometry();
    const QRect options = child<QGroupBox>(*form, "xpnl_option")->geometry();
    // Two panels with an 8-pixel gap share the list's height: for height 401, half is (401 - 8) /
    // 2 = 196 and the options panel starts 204 below the list's top.
    const int half = (list.height() - 8) / 2;
    QCOMPARE(pages.top(), list.top());
    QCOMPARE(pages.height(), half);
    QCOMPARE(options.height(), half);
    QCOMPARE(options.top(), pages.top() + half + 8);
    QVERIFY(pages.left() > list.right());
    QVERIFY(child<QGroupBox>(*form, "gp_convert")->geometry().top() > list.bottom());
    // The convert group stays below the list and whole inside the central widget.
    QVERIFY(form->centralWidget()->rect().contains(child<QGroupBox>(*form, "gp_convert")->geometry()));
}

void TestMainWindow::webLinkFailuresNameTheirAddress()
{
    ProgramFolderFixture fixture;
    // Program data in plain key=value form with a separate address for each link.
    fixture.write("data/const.dat", "AppName=P\nAppHelpURL=help-address\nAppSupportURL=support-address\n"
                                    "AppPublisherURL=home-address\nAppFeedbackURL=feedback-address\n");
    const auto form = fixture.start();
    QStringList asked;
    form->setUrlOpener([&asked](const QString& address) {
        asked << address;
        return false;
    });
    QList<QMessageBox::StandardButtons> buttons;
    for (QAction* item : {child<QAction>(*form, "Help2"), child<QAction>(*form, "HomePage1"),
                          child<QAction>(*form, "submitFeedBack1")}) {
        m_driver->enqueue([&buttons](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            buttons << box->standardButtons();
            // Answers with the box's first button, whatever it is.
            box->buttons().first()->click();
        });
        item->trigger();
    }
    // Help opens the help address and the other two their own.
    QCOMPARE(asked, (QStringList{"help-address", "home-address", "feedback-address"}));
    // The Help failure names the support address, not the one it tried.
    QCOMPARE(m_driver->answeredTexts(), (QStringList{CanotOpenUrlMsg + "support-address",
                                                    CanotOpenUrlMsg + "home-address",
                                                    CanotOpenUrlMsg + "feedback-address"}));
    // The Help box offers only Ok; the other two offer Yes.
    QCOMPARE(buttons,
             (QList<QMessageBox::StandardButtons>{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Yes}));

    // A successful open shows nothing.
    form->setUrlOpener([](const QString&) { return true; });
    child<QAction>(*form, "Help2")->trigger();
    // Still three answered boxes, so the successful open showed nothing new.
    QCOMPARE(m_driver->answeredTexts().size(), 3);
    QVERIFY(m_driver->unexpectedTexts().isEmpty());
}

void TestMainWindow::messageBoxOpensCentredOnWindow()
{
    ProgramFolderFixture fixture;
    // Without program data, About shows a box instead of the dialog, which gives a box to measure.
    fixture.remove("data/const.dat");
    m_driver->answerMessageBox(QMessageBox::Ok);
    const auto form = fixture.start();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->move(40, 30);
    // Waits until the window system has placed the window.
    QTRY_COMPARE(form->pos(), QPoint(40, 30));

    QRect boxFrame;
    m_driver->enqueue([&boxFrame](QWidget* dialog) {
        boxFrame = dialog->frameGeometry();
        qobject_cast<QMessageBox*>(dialog)->buttons().first()->click();
    });
    child<QAction>(*form, "About1")->trigger();
    QVERIFY(boxFrame.isValid());
    // The box must appear exactly where messageBoxPosition puts a box of its size.
    const QPoint topLeft = form->messageBoxPosition(boxFrame.size());
    QCOMPARE(boxFrame.topLeft(), topLeft);
    const QRect frame = form->frameGeometry();
    // Centred on the frame: for a 600-wide frame at x 40 and a 300-wide box, left = 40 + 300 - 150
    // = 190.
    QCOMPARE(topLeft, QPoint(frame.left() + frame.width() / 2 - boxFrame.width() / 2,
                             frame.top() + frame.height() / 2 - boxFrame.height() / 2));
}

// QTEST_MAIN creates the application and runs each private slot as a test, calling init before
// each.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
