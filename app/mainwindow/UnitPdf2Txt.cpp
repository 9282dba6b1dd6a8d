// Start-up, shutdown, settings and the skin of the main window.
#include "UnitPdf2Txt.h"

#include "ConversionController.h"
#include "PasswordPrompt.h"
#include "UnitLanguageManager.h"
#include "UnitMessageBox.h"
#include "UnitPdf2TextMsg.h"
#include "UnitPdfProcess.h"
#include "UnitProcessDlg.h"
#include "UnitSameNameMessage.h"
#include "UnitSettings.h"
#include "UnitSkinData.h"
#include "UnitSkinFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

namespace {

const QString kDefaultSkinFile = QStringLiteral("skin/2010Silver_Aero.skn");

} // namespace

TForm2::TForm2(const TShellPaths& paths, QWidget* parent)
    : QMainWindow(parent)
    , FPaths(paths)
    , FUrlOpener([folder = paths.programFolder](const QString& address) {
        return OpenUrlAddress(address, folder);
    })
{
    CreateControls();
    ConnectCommands();
    FormCreate();
}

TForm2::~TForm2()
{
    // The language manager outlives this window and must not call back into it.
    LangManager().fOnLanguageChanged = nullptr;
}

PProgramInfo TForm2::ProgramInfo() const
{
    return FProgramInfo ? &*FProgramInfo : nullptr;
}

void TForm2::FormCreate()
{
    LoadData();
    InitData();
    LoadConfig();
    CreateLanguageMenu();
    setWindowTitle(TitleMsg);
}

TNVMessageBox& TForm2::MessageBoxObject()
{
    if (FSknMsgDlg == nullptr) {
        FSknMsgDlg = new TNVMessageBox(this);
        FSknMsgDlg->setObjectName(QStringLiteral("FSknMsgDlg"));
        FSknMsgDlg->OnSetPos = [this](int& AX, int& AY, int AWidth, int AHeight) {
            OnSetPos(AX, AY, AWidth, AHeight);
        };
    }
    return *FSknMsgDlg;
}

void TForm2::LoadData()
{
    FProgramInfo.reset();
    const QString dataFilePath = ProgramDataPath(FPaths.programFolder);
    FSknpath = FPaths.programFolder + kDefaultSkinFile;
    if (!skin->LoadFromFile(FSknpath)) {
        // Start-up goes on without a skin; the user hears of it this once.
        MessageBoxObject().MessageDlg(SkinLoadFailedText(FSknpath), TMsgDlgType::mtWarning, QMessageBox::Ok);
    }
    FProgramInfo = ReadProgramInfo(dataFilePath);
    if (!FProgramInfo)
        MessageBoxObject().MessageDlg(MissingProgramDataText(dataFilePath), TMsgDlgType::mtError, QMessageBox::Ok);
}

void TForm2::InitData()
{
    MessageBoxObject();
    FPasswordPrompt = std::make_unique<PasswordPrompt>(this);
    FPdfProcess = std::make_unique<TNVPdfProcess>(*FPasswordPrompt, &MessageText);
    FConvertDlg = new TprocessDlg(this);
    FConvertDlg->setObjectName(QStringLiteral("FConvertDlg"));
    FSameNameDlg = new TSameNameMsgDlg(this);
    FConversion = std::make_unique<ConversionController>(*this, *FConvertDlg, *FSameNameDlg);
    UpdateMenuUI();
    HookFileListEvents();
    FPDFInfoList.clear();
    FSorter = TFileListSorter();
}

void TForm2::LoadConfig()
{
    const std::optional<QString> iniPath = PrepareSettingsFile(FPaths.configBase, ProgramInfo());
    if (!iniPath)
        return;
    const TUserSettings settings = ReadUserSettings(*iniPath);
    Edit_Dir->clear();
    Edit_Dir->addItems(settings.folderHistory);
    FLastConvertFolder = settings.lastConvertFolder;
    FLastSelFolder = settings.lastSelFolder;
    FIsAlwaysShow = settings.isAlwaysShow;
    if (FLastConvertFolder.isEmpty())
        FLastConvertFolder = FPaths.documentsFolder;
    Edit_Dir->setEditText(FLastConvertFolder);
    mi_IsAlwaysShow->setChecked(FIsAlwaysShow);
}

void TForm2::SaveConfig()
{
    const std::optional<QString> iniPath = PrepareSettingsFile(FPaths.configBase, ProgramInfo());
    if (!iniPath)
        return;
    TUserSettings settings;
    for (int index = 0; index < Edit_Dir->count(); ++index)
        settings.folderHistory.append(Edit_Dir->itemText(index));
    settings.lastConvertFolder = FLastConvertFolder;
    settings.lastSelFolder = FLastSelFolder;
    settings.isAlwaysShow = FIsAlwaysShow;
    // A file that cannot be written must not keep the window open.
    (void)WriteUserSettings(*iniPath, settings);
}

void TForm2::DestroyDialog()
{
    // The file-open dialog and the progress dialog are released here once
    // they exist; the message-box object goes with the window.
    FPDFInfoList.clear();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // A running job is cancelled first; the window closes once it has ended.
    if (!FConversion->CanClose()) {
        event->ignore();
        return;
    }
    SaveConfig();
    DestroyDialog();
    event->accept();
}

void TForm2::showEvent(QShowEvent* event)
{
    setWindowIcon(QApplication::windowIcon());
    QMainWindow::showEvent(event);
}

void TForm2::mi_ExitClick()
{
    // Ends the message loop without the close event, so nothing is saved.
    QCoreApplication::exit(0);
}

void TForm2::mi_IsAlwaysShowClick()
{
    // The checkable item has already inverted its check mark.
    FIsAlwaysShow = mi_IsAlwaysShow->isChecked();
}

void TForm2::LoadSkin(const QString& path)
{
    FSknpath = path;
    skin->LoadFromFile(path);
}

void TForm2::ChooseSkin1Click()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), FPaths.programFolder + QStringLiteral("skin"),
                                                      QStringLiteral("skin file (*.skn)"));
    if (!path.isEmpty())
        LoadSkin(path);
}

QPoint TForm2::CalcCenterPos() const
{
    const QRect frame = frameGeometry();
    return {frame.left() + frame.width() / 2, frame.top() + frame.height() / 2};
}

void TForm2::OnSetPos(int& AX, int& AY, int AWidth, int AHeight) const
{
    const QPoint centre = CalcCenterPos();
    AX = centre.x() - AWidth / 2;
    AY = centre.y() - AHeight / 2;
}
