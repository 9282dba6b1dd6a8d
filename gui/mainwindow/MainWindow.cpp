// Start-up, shutdown, settings and the skin of the main window.
#include "MainWindow.h"

#include "ConversionController.h"
#include "PasswordDialog.h"
#include "LanguageManager.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "PdfProbe.h"
#include "ProgressDialog.h"
#include "SameNameDialog.h"
#include "UserSettings.h"
#include "SkinData.h"
#include "SkinFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

namespace {

const QString kDefaultSkinFile = QStringLiteral("skin/2010Silver_Aero.skn");

} // namespace

MainWindow::MainWindow(const ShellPaths& paths, QWidget* parent)
    : QMainWindow(parent)
    , m_paths(paths)
    , m_urlOpener([folder = paths.programFolder](const QString& address) {
        return openUrlAddress(address, folder);
    })
{
    createControls();
    connectCommands();
    formCreate();
}

MainWindow::~MainWindow()
{
    // The language manager outlives this window and must not call back into it.
    langManager().onLanguageChanged = nullptr;
}

ProgramInfoPtr MainWindow::programInfo() const
{
    return m_programInfo ? &*m_programInfo : nullptr;
}

void MainWindow::formCreate()
{
    loadData();
    initData();
    loadConfig();
    createLanguageMenu();
    setWindowTitle(TitleMsg);
}

MessageBox& MainWindow::messageBoxObject()
{
    if (m_messageBox == nullptr) {
        m_messageBox = new MessageBox(this);
        m_messageBox->setObjectName(QStringLiteral("FSknMsgDlg"));
        m_messageBox->onSetPos = [this](int& AX, int& AY, int AWidth, int AHeight) {
            onSetPos(AX, AY, AWidth, AHeight);
        };
    }
    return *m_messageBox;
}

void MainWindow::loadData()
{
    m_programInfo.reset();
    const QString dataFilePath = programDataPath(m_paths.programFolder);
    m_skinPath = m_paths.programFolder + kDefaultSkinFile;
    if (!skin->loadFromFile(m_skinPath)) {
        // Start-up goes on without a skin; the user hears of it this once.
        messageBoxObject().messageDlg(skinLoadFailedText(m_skinPath), MessageKind::Warning, QMessageBox::Ok);
    }
    m_programInfo = readProgramInfo(dataFilePath);
    if (!m_programInfo)
        messageBoxObject().messageDlg(missingProgramDataText(dataFilePath), MessageKind::Error, QMessageBox::Ok);
}

void MainWindow::initData()
{
    messageBoxObject();
    m_passwordPrompt = std::make_unique<PasswordDialog>(this);
    m_pdfProcess = std::make_unique<PdfProbe>(*m_passwordPrompt, &messageText);
    m_progressDialog = new ProgressDialog(this);
    m_progressDialog->setObjectName(QStringLiteral("FConvertDlg"));
    m_sameNameDialog = new SameNameDialog(this);
    createConversionController();
    updateMenuUI();
    hookFileListEvents();
    m_entries.clear();
    m_sorter = FileListSorter();
}

void MainWindow::loadConfig()
{
    const std::optional<QString> iniPath = prepareSettingsFile(m_paths.configBase, programInfo());
    if (!iniPath)
        return;
    const UserSettings settings = readUserSettings(*iniPath);
    Edit_Dir->clear();
    Edit_Dir->addItems(settings.folderHistory);
    m_lastConvertFolder = settings.lastConvertFolder;
    m_lastSelFolder = settings.lastSelFolder;
    if (m_lastConvertFolder.isEmpty())
        m_lastConvertFolder = m_paths.documentsFolder;
    Edit_Dir->setEditText(m_lastConvertFolder);
    setShowCompletion(settings.isAlwaysShow);
}

void MainWindow::saveConfig()
{
    const std::optional<QString> iniPath = prepareSettingsFile(m_paths.configBase, programInfo());
    if (!iniPath)
        return;
    UserSettings settings;
    for (int index = 0; index < Edit_Dir->count(); ++index)
        settings.folderHistory.append(Edit_Dir->itemText(index));
    settings.lastConvertFolder = m_lastConvertFolder;
    settings.lastSelFolder = m_lastSelFolder;
    settings.isAlwaysShow = m_showCompletion;
    // A file that cannot be written must not keep the window open.
    (void)writeUserSettings(*iniPath, settings);
}

void MainWindow::destroyDialog()
{
    // The file-open dialog and the progress dialog are released here once
    // they exist; the message-box object goes with the window.
    m_entries.clear();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A running job is stopped first; the window closes once it has ended.
    if (!m_conversion->stopForClose()) {
        m_closeAfterConversion = true;
        event->ignore();
        return;
    }
    saveConfig();
    destroyDialog();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    setWindowIcon(QApplication::windowIcon());
    QMainWindow::showEvent(event);
}

void MainWindow::mi_ExitClick()
{
    // Ends the message loop without the close event, so nothing is saved.
    QCoreApplication::exit(0);
}

void MainWindow::showCompletionClicked()
{
    // The checkable item has already inverted its check mark.
    setShowCompletion(mi_IsAlwaysShow->isChecked());
}

void MainWindow::loadSkin(const QString& path)
{
    m_skinPath = path;
    skin->loadFromFile(path);
}

void MainWindow::chooseSkinClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), m_paths.programFolder + QStringLiteral("skin"),
                                                      QStringLiteral("skin file (*.skn)"));
    if (!path.isEmpty())
        loadSkin(path);
}

QPoint MainWindow::calcCenterPos() const
{
    const QRect frame = frameGeometry();
    return {frame.left() + frame.width() / 2, frame.top() + frame.height() / 2};
}

void MainWindow::onSetPos(int& AX, int& AY, int AWidth, int AHeight) const
{
    const QPoint centre = calcCenterPos();
    AX = centre.x() - AWidth / 2;
    AY = centre.y() - AHeight / 2;
}
