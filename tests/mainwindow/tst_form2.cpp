/*
 * Exercises the main window TForm2 end to end through TProgramFolderFixture, which gives each test
 * its own program folders and settings location. Before every test, init replaces the
 * ModalDialogDriver and clears the application style sheet, so boxes and skins from one test
 * cannot leak into the next. Tests queue message-box answers or handlers on the driver before the
 * action that raises a box, then read back the answered and unexpected texts. The cases cover
 * start-up with missing or altered data, language and skin files, and language switching across
 * the window and its dialogs. They also cover settings saved on close and restored at start,
 * resize layout, links opened through a replaced opener, and where a message box appears.
 */
#include "ModalDialogDriver.h"
#include "ProgramFolderFixture.h"
#include "UnitAboutDlg.h"
#include "UnitConvertCompletedDlg.h"
#include "UnitFileListView.h"
#include "UnitImageExistDlg.h"
#include "UnitLanguageFile.h"
#include "UnitLanguageManager.h"
#include "UnitPdf2TextMsg.h"
#include "UnitPdf2Txt.h"
#include "UnitProcessDlg.h"
#include "UnitSameNameMessage.h"
#include "UnitSelectFolderDlg.h"
#include "UnitSkinFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

QStringList LanguageCodes(const TForm2& form)
{
    QStringList codes;
    // Each item of the Language1 menu holds its language code in data(). Codes are listed in menu
    // order.
    for (const QAction* item : form.Language1->actions())
        codes << item->data().toString();
    return codes;
}

QAction* LanguageItem(const TForm2& form, const QString& code)
{
    for (QAction* item : form.Language1->actions()) {
        if (item->data().toString() == code)
            return item;
    }
    // Returns null when no menu item carries the code.
    return nullptr;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so any contains check on it simply fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestForm2 : public QObject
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
    void resizeKeepsThePanelRule_data();
    void resizeKeepsThePanelRule();
    void webLinkFailuresNameTheirAddress();
    void messageBoxOpensCentredOnWindow();

private:
    // Owned by the test object through its parent and replaced in init.
    ModalDialogDriver* FDriver = nullptr;
};

void TestForm2::init()
{
    // A fresh driver per test; it rejects and records any box not expected.
    delete FDriver;
    FDriver = new ModalDialogDriver(this);
    // The style sheet belongs to qApp, which all tests in the process share, so a skin applied in
    // one test is cleared here.
    qApp->setStyleSheet({});
}

void TestForm2::startsWithSkinEnglishAndFullMenu()
{
    TProgramFolderFixture fixture;
    const auto form = fixture.Start();
    QVERIFY(FDriver->unexpectedTexts().isEmpty());

    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));
    QVERIFY(form->ProgramInfo() != nullptr);
    QCOMPARE(form->SkinPath(), fixture.ProgramFile("skin/2010Silver_Aero.skn"));
    QVERIFY(!qApp->styleSheet().isEmpty());
    QCOMPARE(ConvertingMsg, QString("Converting..."));

    QCOMPARE(form->minimumSize(), QSize(590, 560));
    // The language menu lists zh before en.
    QCOMPARE(LanguageCodes(*form), (QStringList{"zh", "en"}));
    QVERIFY(!form->ChooseSkin1->isVisible());
    QVERIFY(form->mi_IsAlwaysShow->isChecked());
    // The file list is empty at start, so every removal action and button is disabled while
    // opening a PDF stays enabled.
    for (QAction* remove : {form->mi_remove, form->mi_removeall, form->mmi_Remove, form->mmi_RemoveAll,
                            form->pmi_RemoveItem, form->pmi_RemoveAllItem})
        QVERIFY2(!remove->isEnabled(), qPrintable(remove->objectName()));
    QVERIFY(!form->btn_Remove->isEnabled());
    QVERIFY(form->pmi_OpenPdfFile->isEnabled());

    // First run: the documents folder is the destination and the settings
    // folder exists, but nothing is written before the window closes.
    QCOMPARE(form->Edit_Dir->currentText(), fixture.Paths().documentsFolder);
    QCOMPARE(form->LastConvertFolder(), fixture.Paths().documentsFolder);
    // The settings folder already exists at start, but the settings file does not.
    QVERIFY(QFileInfo(QFileInfo(fixture.SettingsFile()).path()).isDir());
    QVERIFY(!QFile::exists(fixture.SettingsFile()));
}

void TestForm2::everyShippedFormTextApplies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "en" << "English.en.lng";
    QTest::newRow("Chinese") << "zh" << "Chinese.zh.lng";
}

// One entry of a language file with the window whose section holds it and
// the object it addresses there (the window itself or its child of that
// name; null when there is none).
struct TShippedEntry
{
    // The window whose class names the section the entry came from.
    QObject* window;
    // The object the entry addresses, or null when the window has no such object.
    QObject* target;
    TFormTextEntry entry;
};

static QList<TShippedEntry> ShippedEntries(const QList<QObject*>& windows, const TLanguageFile& language)
{
    QList<TShippedEntry> entries;
    for (QObject* window : windows) {
        // formTexts is keyed by class name. value() gives an empty list for a class without a
        // section, which adds nothing.
        for (const TFormTextEntry& entry : language.formTexts.value(QString::fromLatin1(window->metaObject()->className())))
            entries.append({window,
                            entry.objectName == window->objectName() ? window
                                                                     : window->findChild<QObject*>(entry.objectName),
                            entry});
    }
    return entries;
}

void TestForm2::everyShippedFormTextApplies()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    TProgramFolderFixture fixture;
    const auto form = fixture.Start();
    // One window of every class the language files address; the dialogs are
    // fresh, so they still show their designed texts.
    TFormAboutDlg about(form.get());
    TimageExistDlg imageExist(form.get());
    TselectFolderDlg selectFolder(form.get());
    TprocessDlg process(form.get());
    TSameNameMsgDlg sameName(form.get());
    TconvertCompletedDlg completed(form.get());
    const QList<QObject*> dialogs{&about, &imageExist, &selectFolder, &process, &sameName, &completed};
    const QList<QObject*> windows = QList<QObject*>{form.get()} + dialogs;

    const std::optional<TLanguageFile> language = ReadLanguageFile(fixture.ProgramFile("Langs/" + file));
    QVERIFY(language.has_value());
    QStringList classes;
    for (const QObject* window : windows)
        classes << QString::fromLatin1(window->metaObject()->className());
    QStringList sections = language->formTexts.keys();
    sections.sort();
    classes.sort();
    // Both lists are sorted, so this compares them as sets: every section must match a window
    // class here, and every class must have a section.
    QCOMPARE(sections, classes);

    // The manager skips an entry whose object is missing, so a misspelt name
    // would go unnoticed there.
    const QList<TShippedEntry> entries = ShippedEntries(windows, *language);
    for (const TShippedEntry& shipped : entries) {
        const TFormTextEntry& entry = shipped.entry;
        const QString where = QString::fromLatin1(shipped.window->metaObject()->className()) + ": " +
                              entry.objectName + '.' + entry.property;
        QVERIFY2(shipped.target != nullptr, qPrintable(where));
        // Designed texts are compared with the file only for English and only on the dialogs.
        if (code == "en" && dialogs.contains(shipped.window))
            QVERIFY2(shipped.target->property(entry.property.toLatin1().constData()).toString() == entry.value,
                     qPrintable(where + " differs from the designed text"));
    }

    // The switch relabels every window; a dialog would warn of a failed entry.
    LanguageItem(*form, code)->trigger();
    for (QObject* window : windows)
        QVERIFY2(LangManager().LangVCL(window),
                 qPrintable(window->metaObject()->className() + QStringLiteral(": ") + LangManager().LastError()));
    QVERIFY(FDriver->unexpectedTexts().isEmpty());
    // ...and each text then shows as the file has it.
    for (const TShippedEntry& shipped : entries)
        QCOMPARE(shipped.target->property(shipped.entry.property.toLatin1().constData()).toString(),
                 shipped.entry.value);
}

void TestForm2::startsWithoutProgramData()
{
    TProgramFolderFixture fixture;
    fixture.Remove("data/const.dat");
    // The answer is queued before Start because the missing-data box appears while the window is
    // being built.
    FDriver->answerMessageBox(QMessageBox::Ok);
    const auto form = fixture.Start();
    QCOMPARE(FDriver->answeredTexts(),
             QStringList{MissingProgramDataText(fixture.ProgramFile("data/const.dat"))});
    QVERIFY(form->ProgramInfo() == nullptr);
    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));

    // Help, Home Page, Submit Feedback and About say the data are missing.
    int opened = 0;
    // The opener counts its calls, so opened staying at 0 shows that none of the four items tried
    // to open a link.
    form->SetUrlOpener([&opened](const QString&) { return ++opened > 0; });
    for (QAction* item : {form->Help2, form->HomePage1, form->submitFeedBack1, form->About1}) {
        FDriver->answerMessageBox(QMessageBox::Ok);
        item->trigger();
    }
    QCOMPARE(opened, 0);
    // mid(1) skips the start-up box. Each of the four items then showed InvalidDataMsg once.
    QCOMPARE(FDriver->answeredTexts().mid(1), QStringList(4, InvalidDataMsg));
    QVERIFY(!InvalidDataMsg.isEmpty());
    QVERIFY(FDriver->unexpectedTexts().isEmpty());
}

void TestForm2::settingsFolderIsNamedAfterProgram()
{
    TProgramFolderFixture fixture;
    // With AppName set in the data file, the settings folder on close takes that name.
    fixture.Write("data/const.dat", "[Settings]\nAppName=Renamed\n");
    fixture.Start()->close();
    QVERIFY(QFile::exists(fixture.SettingsFile("Renamed")));

    fixture.Remove("data/const.dat");
    // Without the data file, one start-up box is answered and the settings fall back to the
    // default program name.
    FDriver->answerMessageBox(QMessageBox::Ok);
    fixture.Start()->close();
    QVERIFY(QFile::exists(fixture.SettingsFile("Norvane PDF to Text Converter")));
}

void TestForm2::startsWithoutEnglish()
{
    TProgramFolderFixture fixture;
    fixture.Remove("Langs/English.en.lng");
    const auto form = fixture.Start();
    // With the English file gone, the title and every message text stay empty and LastError tells
    // why.
    QVERIFY(form->windowTitle().isEmpty());
    for (const TMessageTableEntry& entry : kMessageTable)
        QVERIFY2(entry.text->isEmpty(), entry.key);
    QCOMPARE(LangManager().LastError(), QString("Language not found"));
    // The designed texts stay.
    QCOMPARE(form->xpnl_SelectPages->title(), QString("Selected Pages"));
    QCOMPARE(form->sklv_FileList->ColumnCaptions(), QString("File Name|Size|Total Pages|Selected Pages"));
    // Only zh is left in the language menu.
    QCOMPARE(LanguageCodes(*form), QStringList{"zh"});
}

void TestForm2::twoFilesForOneCodeAreListedOnce()
{
    TProgramFolderFixture fixture;
    fixture.Write("Langs/Extra.en.lng", "[Language]\nName=English (extra)\n[Messages]\nExtraMsg=x\n");
    const auto form = fixture.Start();
    // The extra file shares the en code, yet en appears once and in its usual place.
    QCOMPARE(LanguageCodes(*form), (QStringList{"zh", "en"}));
    // The extra file has no form texts, and the title still comes out in English.
    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));
}

void TestForm2::languageSwitchRelabelsWindowsAndTable()
{
    TProgramFolderFixture fixture;
    const auto form = fixture.Start();
    TFormAboutDlg about(form.get());
    // The dialog is shown first, so the switch below must relabel a window that is already open.
    QVERIFY(about.Initialize(form->ProgramInfo()));
    about.show();
    QCOMPARE(about.lbl_homepage->text(), QString("Homepage:"));

    LanguageItem(*form, "zh")->trigger();
    QCOMPARE(form->windowTitle(), QString::fromUtf8("Norvane PDF 转文本转换器"));
    QCOMPARE(form->cb_allPages->text(), QString::fromUtf8("全部页面"));
    QCOMPARE(form->File1->title(), QString::fromUtf8("文件(&F)"));
    QCOMPARE(form->sklv_FileList->ColumnCaptions(), QString::fromUtf8("文件名|大小|总页数|所选页面"));
    QCOMPARE(about.lbl_homepage->text(), QString::fromUtf8("主页："));
    // ConvertingMsg is a global message text, and the switch rewrites it along with the widgets.
    QCOMPARE(ConvertingMsg, QString::fromUtf8("正在转换..."));

    LanguageItem(*form, "en")->trigger();
    QCOMPARE(form->cb_allPages->text(), QString("All Pages"));
    QCOMPARE(about.lbl_homepage->text(), QString("Homepage:"));
    QCOMPARE(ConvertingMsg, QString("Converting..."));
    QVERIFY(FDriver->unexpectedTexts().isEmpty());
}

void TestForm2::brokenDefaultSkinIsToldOnceAndLeavesTheLook()
{
    TProgramFolderFixture fixture;
    // The default skin is replaced with ten bytes of binary content. The explicit length keeps the
    // embedded NUL.
    fixture.Write("skin/2010Silver_Aero.skn", QByteArray("\x1f\x8b\x08\0binary", 10));
    // A known style sheet is set before start, so the check afterwards shows whether the broken
    // skin touched it.
    qApp->setStyleSheet("QLabel { color: blue; }");
    FDriver->answerMessageBox(QMessageBox::Ok);
    const auto form = fixture.Start();
    // The failure is told in a single box naming the skin's path, and start-up still completes
    // with the English title.
    QCOMPARE(FDriver->answeredTexts(), QStringList{SkinLoadFailedText(fixture.ProgramFile("skin/2010Silver_Aero.skn"))});
    QCOMPARE(qApp->styleSheet(), QString("QLabel { color: blue; }"));
    QCOMPARE(form->windowTitle(), QString("Norvane PDF to Text Converter"));
}

void TestForm2::exitDoesNotSaveButCloseDoes()
{
    TProgramFolderFixture fixture;
    const auto form = fixture.Start();
    form->show();
    // Turning always-show off gives the saved settings a value that differs from the default.
    form->mi_IsAlwaysShow->trigger();
    QVERIFY(!form->IsAlwaysShow());

    // The application's own loop: it alone clears the exit request again,
    // so later tests can still run modal dialogs.
    QTimer::singleShot(0, form->mi_Exit, &QAction::trigger);
    QTimer guard; // ends a loop that Exit failed to end
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0); // Exit ended the message loop
    // Exit ended the loop without writing any settings.
    QVERIFY(!QFile::exists(fixture.SettingsFile()));

    QVERIFY(form->close());
    const QByteArray saved = ReadAll(fixture.SettingsFile());
    // Closing writes the settings file with the toggled flag and the documents folder as the last
    // destination.
    QVERIFY(saved.contains("FIsAlwaysShow=0"));
    QVERIFY(saved.contains("LastConvertFolder=" + fixture.Paths().documentsFolder.toUtf8()));
}

void TestForm2::settingsComeBackIntoControls()
{
    TProgramFolderFixture fixture;
    // The settings file is written before Start so the window reads it during construction.
    QDir().mkpath(QFileInfo(fixture.SettingsFile()).path());
    QFile file(fixture.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Folder]\nFolder0=/a\nFolder1=/b\nFolder2=/c\n[LastConvertFolder]\nLastConvertFolder=/b\n"
               "[LastSelFolder]\nLastSelFolder=/pdfs\n[FIsAlwaysShow]\nFIsAlwaysShow=0\n");
    file.close();

    const auto form = fixture.Start();
    QStringList items;
    for (int index = 0; index < form->Edit_Dir->count(); ++index)
        items << form->Edit_Dir->itemText(index);
    // Folder0 to Folder2 fill the destination list in order, and LastConvertFolder picks the
    // current item.
    QCOMPARE(items, (QStringList{"/a", "/b", "/c"}));
    QCOMPARE(form->Edit_Dir->currentText(), QString("/b"));
    QCOMPARE(form->LastSelFolder(), QString("/pdfs"));
    QVERIFY(!form->IsAlwaysShow());
    QVERIFY(!form->mi_IsAlwaysShow->isChecked());
}

void TestForm2::resizeKeepsThePanelRule_data()
{
    QTest::addColumn<QSize>("requested");
    // The rows cover a size below the minimum, the minimum itself, an odd height and a large size.
    QTest::newRow("below the minimum") << QSize(300, 200);
    QTest::newRow("at the minimum") << QSize(590, 560);
    QTest::newRow("odd height") << QSize(801, 677);
    QTest::newRow("large") << QSize(1200, 900);
}

void TestForm2::resizeKeepsThePanelRule()
{
    QFETCH(QSize, requested);
    TProgramFolderFixture fixture;
    const auto form = fixture.Start();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(requested);
    // The comparison is polled until the window takes the size. expandedTo takes the larger value
    // in each dimension, so 300×200 ends at 590×560.
    QTRY_COMPARE(form->size(), requested.expandedTo(QSize(590, 560)));

    const QRect list = form->pnl_FileList->geometry();
    const QRect pages = form->xpnl_SelectPages->geometry();
    const QRect options = form->xpnl_option->geometry();
    // The same split as splitTwinPanels: a 359 px list gives (359 - 8) / 2 = 175 per panel.
    const int half = (list.height() - 8) / 2;
    QCOMPARE(pages.top(), list.top());
    QCOMPARE(pages.height(), half);
    QCOMPARE(options.height(), half);
    QCOMPARE(options.top(), pages.top() + half + 8);
    QVERIFY(pages.left() > list.right());
    QVERIFY(form->gp_convert->geometry().top() > list.bottom());
    // The convert group sits below the list and fully inside the central widget at every size.
    QVERIFY(form->centralWidget()->rect().contains(form->gp_convert->geometry()));
}

void TestForm2::webLinkFailuresNameTheirAddress()
{
    TProgramFolderFixture fixture;
    // The data file has no section header, and its four addresses are plain words, so each message
    // can be matched to its link.
    fixture.Write("data/const.dat", "AppName=P\nAppHelpURL=help-address\nAppSupportURL=support-address\n"
                                    "AppPublisherURL=home-address\nAppFeedbackURL=feedback-address\n");
    const auto form = fixture.Start();
    QStringList asked;
    form->SetUrlOpener([&asked](const QString& address) {
        asked << address;
        return false;
    });
    QList<QMessageBox::StandardButtons> buttons;
    for (QAction* item : {form->Help2, form->HomePage1, form->submitFeedBack1}) {
        // One handler is queued per item. It records the box's standard buttons and clicks its
        // first button to close it.
        FDriver->enqueue([&buttons](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            buttons << box->standardButtons();
            box->buttons().first()->click();
        });
        item->trigger();
    }
    // The opener was asked for the help, home and feedback addresses in turn, while the Help
    // failure message names support-address.
    QCOMPARE(asked, (QStringList{"help-address", "home-address", "feedback-address"}));
    QCOMPARE(FDriver->answeredTexts(), (QStringList{CanotOpenUrlMsg + "support-address",
                                                    CanotOpenUrlMsg + "home-address",
                                                    CanotOpenUrlMsg + "feedback-address"}));
    // Help's box carries only Ok, and the other two carry only Yes.
    QCOMPARE(buttons, (QList<QMessageBox::StandardButtons>{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Yes}));

    // A successful open shows nothing.
    form->SetUrlOpener([](const QString&) { return true; });
    form->Help2->trigger();
    // The count stays at 3, so the successful open raised no box.
    QCOMPARE(FDriver->answeredTexts().size(), 3);
    QVERIFY(FDriver->unexpectedTexts().isEmpty());
}

void TestForm2::messageBoxOpensCentredOnWindow()
{
    TProgramFolderFixture fixture;
    // Without the data file, About shows a box, which is then measured below.
    fixture.Remove("data/const.dat");
    FDriver->answerMessageBox(QMessageBox::Ok);
    const auto form = fixture.Start();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->move(40, 30);
    // The move is polled until the window takes the position.
    QTRY_COMPARE(form->pos(), QPoint(40, 30));

    QRect boxFrame;
    FDriver->enqueue([&boxFrame](QWidget* dialog) {
        // The frame is read while the box is shown, before its first button closes it.
        boxFrame = dialog->frameGeometry();
        qobject_cast<QMessageBox*>(dialog)->buttons().first()->click();
    });
    form->About1->trigger();
    QVERIFY(boxFrame.isValid());
    int x = 0;
    int y = 0;
    // OnSetPos fills x and y for a box of the given size, and the box must have opened exactly
    // there.
    form->OnSetPos(x, y, boxFrame.width(), boxFrame.height());
    QCOMPARE(boxFrame.topLeft(), QPoint(x, y));
    const QPoint centre = form->CalcCenterPos();
    // The box is centred horizontally on the window. For example, a centre at 340 and a 300 px box
    // give x = 190.
    QCOMPARE(x, centre.x() - boxFrame.width() / 2);
    // The centre is the window frame's top-left plus half its width and height, using integer
    // halves.
    QCOMPARE(centre, QPoint(form->frameGeometry().left() + form->frameGeometry().width() / 2,
                            form->frameGeometry().top() + form->frameGeometry().height() / 2));
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
