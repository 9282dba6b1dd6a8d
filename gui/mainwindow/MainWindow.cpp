// Start-up, shutdown, settings and the skin of the main window.
#include "MainWindow.h"

#include "ConversionController.h"
#include "ConvertPanel.h"
#include "FileListRules.h"
#include "LanguageManager.h"
#include "MainWindowCommands.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "OutputOptionsPanel.h"
#include "PasswordDialog.h"
#include "PdfFileAdder.h"
#include "PdfListModel.h"
#include "PdfProbe.h"
#include "ProgressDialog.h"
#include "SameNameDialog.h"
#include "SkinData.h"
#include "SkinFile.h"
#include "UserSettings.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

// Relative to the program folder and joined to it by plain concatenation, so that folder string
// has to end with a separator.
const QString kSkinFolder = QStringLiteral("skin/");
const QString kDefaultSkinFile = kSkinFolder + QStringLiteral("2010Silver_Aero.skn");

} // namespace

MainWindow::MainWindow(const ShellPaths& paths, QWidget* parent)
    : QMainWindow(parent)
    , m_paths(paths)
    , m_urlOpener([folder = paths.programFolder](const QString& address) {
        // The lambda holds its own copy of the program folder and passes it to openUrlAddress with
        // each address.
        return openUrlAddress(address, folder);
    })
{
    createControls();
    // The message box exists before loadProgramData, which can report a missing skin or missing
    // program data through messageDlg.
    m_messageBox = new MessageBox(this);
    m_messageBox->setObjectName(QStringLiteral("FSknMsgDlg"));
    // Fills the box's x and y so it opens centred on this window's frame.
    m_messageBox->onSetPos = [this](int& x, int& y, int width, int height) {
        const QPoint topLeft = messageBoxPosition(QSize(width, height));
        x = topLeft.x();
        y = topLeft.y();
    };
    loadProgramData();
    // The password prompt comes first because the probe is given a reference to it. The member
    // order also destroys the probe before the prompt.
    m_passwordPrompt = std::make_unique<PasswordDialog>(this);
    m_probe = std::make_unique<PdfProbe>(*m_passwordPrompt, &messageText);
    auto* progressDialog = new ProgressDialog(this);
    progressDialog->setObjectName(QStringLiteral("FConvertDlg"));
    auto* sameNameDialog = new SameNameDialog(this);
    createConversionController(*progressDialog, *sameNameDialog);
    // The adder uses the list model, the probe and the progress dialog, so it is made after all
    // three.
    m_adder = new PdfFileAdder(*m_files, *m_probe, *progressDialog, *this);
    connectControls();
    updateRemoveCommands();
    // Built before loadSettings, so applySkin finds the items when it moves the check mark to the
    // saved skin. The default skin set by loadProgramData is marked here as well.
    createSkinMenu();
    const UserSettings settings = loadSettings();
    // Starts from the saved language code, or from the default settings' code when no settings
    // file could be prepared.
    createLanguageMenu(settings.languageCode);
    setWindowTitle(TitleMsg);
}

MainWindow::~MainWindow()
{
    // The language manager outlives this window and must not call back into it.
    langManager().onLanguageChanged = nullptr;
}

ProgramInfoPtr MainWindow::programInfo() const
{
    // Null when the program data could not be read; otherwise it points into m_programInfo and
    // lives as long as the window.
    return m_programInfo ? &*m_programInfo : nullptr;
}

// The menu's check mark is the one record of the choice.
bool MainWindow::showCompletion() const
{
    return m_commands->showsCompletion();
}

QString MainWindow::lastSelectedFolder() const
{
    return m_adder->lastFolder();
}

void MainWindow::setFileChooser(std::function<QStringList()> chooser)
{
    m_adder->setFileChooser(std::move(chooser));
}

void MainWindow::loadProgramData()
{
    const QString dataFilePath = programDataPath(m_paths.programFolder);
    // The default path is set before loading, so a failed load still leaves the default skin
    // marked in the menu and written to the settings.
    m_skinPath = m_paths.programFolder + kDefaultSkinFile;
    if (!m_skin->loadFromFile(m_skinPath)) {
        // Start-up goes on without a skin; the user hears of it this once.
        messageDlg(skinLoadFailedText(m_skinPath), MessageKind::Warning, QMessageBox::Ok);
    }
    m_programInfo = readProgramInfo(dataFilePath);
    // Start-up goes on without program data, and programInfo then gives null, including to
    // prepareSettingsFile.
    if (!m_programInfo)
        messageDlg(missingProgramDataText(dataFilePath), MessageKind::Error, QMessageBox::Ok);
}

UserSettings MainWindow::loadSettings()
{
    const std::optional<QString> iniPath = prepareSettingsFile(m_paths.configBase, programInfo());
    // Without a settings file every control keeps the value it was created with, and default
    // UserSettings are returned.
    if (!iniPath)
        return {};
    const UserSettings settings = readUserSettings(*iniPath);
    m_convertPanel->setRecentFolders(settings.folderHistory);
    m_lastConvertFolder = settings.lastConvertFolder;
    m_adder->setLastFolder(settings.lastSelFolder);
    // An empty saved folder, as on a first run, falls back to the documents folder.
    if (m_lastConvertFolder.isEmpty())
        m_lastConvertFolder = m_paths.documentsFolder;
    // Set after setRecentFolders, which replaces the combo box's items and with them its edit
    // text.
    m_convertPanel->setDestinationFolder(m_lastConvertFolder);
    m_commands->setShowsCompletion(settings.isAlwaysShow);
    // Also disables the destination controls when the outputs go beside their sources.
    m_convertPanel->setSavesInSameFolder(settings.besideSources);
    m_convertPanel->setKeepsFolderStructure(settings.keepFolderStructure);
    m_outputOptions->setPageMarkers(settings.pageMarkers);
    m_outputOptions->setUtf16(settings.utf16);
    m_outputOptions->setRecognisesText(settings.recogniseText);
    m_outputOptions->setOcrLanguage(settings.ocrLanguage);
    if (!settings.windowGeometry.isEmpty())
        restoreGeometry(settings.windowGeometry);
    // Only a file of the skin folder; one that is gone leaves the default.
    if (!settings.skinFile.isEmpty())
        applySkin(m_paths.programFolder + kSkinFolder + QFileInfo(settings.skinFile).fileName());
    return settings;
}

void MainWindow::saveSettings() const
{
    const std::optional<QString> iniPath = prepareSettingsFile(m_paths.configBase, programInfo());
    if (!iniPath)
        return;
    UserSettings settings;
    settings.folderHistory = m_convertPanel->recentFolders();
    settings.lastConvertFolder = m_lastConvertFolder;
    settings.lastSelFolder = m_adder->lastFolder();
    settings.isAlwaysShow = showCompletion();
    settings.languageCode = langManager().languageCode();
    // Only the file name is kept, matching how loadSettings rebuilds the path inside the skin
    // folder.
    settings.skinFile = QFileInfo(m_skinPath).fileName();
    settings.pageMarkers = m_outputOptions->pageMarkers();
    settings.utf16 = m_outputOptions->isUtf16();
    settings.besideSources = m_convertPanel->savesInSameFolder();
    settings.keepFolderStructure = m_convertPanel->keepsFolderStructure();
    settings.recogniseText = m_outputOptions->recognisesText();
    settings.ocrLanguage = m_outputOptions->ocrLanguage();
    settings.windowGeometry = saveGeometry();
    // A file that cannot be written must not keep the window open.
    (void)writeUserSettings(*iniPath, settings);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A running job stops only on the user's word; the window then closes
    // once it has ended, so no text file is cut short.
    const ConversionController::CloseAnswer answer = m_conversion->askToClose();
    if (answer != ConversionController::CloseAnswer::CloseNow) {
        m_closeAfterConversion = answer == ConversionController::CloseAnswer::CloseWhenFinished;
        event->ignore();
        return;
    }
    // Settings are written only when the close goes ahead, not when it is refused or put off until
    // the job ends.
    saveSettings();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Takes the application icon set at start-up each time the window is shown.
    setWindowIcon(QApplication::windowIcon());
    QMainWindow::showEvent(event);
}

void MainWindow::chooseSkin()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), m_paths.programFolder + kSkinFolder, QStringLiteral("skin file (*.skn)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        applySkin(path);
}

// One item per skin file, checked while its skin is on.
void MainWindow::createSkinMenu()
{
    QMenu* menu = m_commands->skinMenu();
    auto* group = new QActionGroup(menu);
    const QDir folder(m_paths.programFolder + kSkinFolder);
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name)) {
        // Underscores read as spaces, so the default 2010Silver_Aero.skn shows as "2010Silver
        // Aero".
        QAction* item = menu->addAction(file.completeBaseName().replace(u'_', u' '));
        item->setObjectName(QStringLiteral("skin_") + file.completeBaseName());
        // The absolute path is what applySkin compares against when it moves the check mark.
        item->setData(file.absoluteFilePath());
        item->setCheckable(true);
        item->setChecked(file.absoluteFilePath() == QFileInfo(m_skinPath).absoluteFilePath());
        // A QActionGroup is exclusive by default, so at most one skin item is checked.
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { applySkin(item->data().toString()); });
    }
}

void MainWindow::applySkin(const QString& path)
{
    if (m_skin->loadFromFile(path))
        m_skinPath = path;
    // A skin that did not load leaves the mark on the one in use.
    const QString active = QFileInfo(m_skinPath).absoluteFilePath();
    // Every item is rechecked against the absolute path of the skin in use.
    for (QAction* item : m_commands->skinMenu()->actions())
        item->setChecked(item->data().toString() == active);
}

QPoint MainWindow::messageBoxPosition(QSize boxSize) const
{
    // Centred on the frame, title bar included, rather than on the client area.
    return centeredTopLeft(frameGeometry(), boxSize);
}
