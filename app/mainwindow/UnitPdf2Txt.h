#pragma once

#include "FileListSorter.h"
#include "IConvertWindow.h"
#include "UnitDataRecord.h"
#include "UnitFileInfoNode.h"
#include "UnitProgramFolders.h"
#include "UnitUrlOpener.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class IAddingProgress;
class PasswordPrompt;
class ConversionController;
class TConvertImage;
class TNVFileListView;
class TNVMessageBox;
class TNVPdfProcess;
class TPdfListLoader;
class TSkinData;
class TSameNameMsgDlg;
class TprocessDlg;
struct TRejectedFiles;

// The main window: the list of PDF files, the page and output options, the
// menus, and the program's start-up and shutdown.
class TForm2 : public QMainWindow, public IConvertWindow
{
    Q_OBJECT

public:
    // Runs the whole start-up sequence; paths say where the program's data
    // and the user's settings are.
    explicit TForm2(const TShellPaths& paths, QWidget* parent = nullptr);
    ~TForm2() override;

    [[nodiscard]] PProgramInfo ProgramInfo() const;
    [[nodiscard]] const QString& SkinPath() const { return FSknpath; }
    [[nodiscard]] bool IsAlwaysShow() const { return FIsAlwaysShow; }
    [[nodiscard]] const QString& LastConvertFolder() const { return FLastConvertFolder; }
    [[nodiscard]] const QString& LastSelFolder() const { return FLastSelFolder; }
    [[nodiscard]] TNVPdfProcess& PdfProcess() const { return *FPdfProcess; }

    // How web addresses are opened; tests replace it.
    void SetUrlOpener(TUrlOpener opener) { FUrlOpener = std::move(opener); }

    // Replaces the file dialog of Add; tests choose files through it.
    void SetFileChooser(std::function<QStringList()> chooser) { FChooseFiles = std::move(chooser); }

    // Files and folders dropped on the list: local paths in drop order.
    void DragFileProc(const QStringList& paths);

    // Brings the rows into line with the file entries.
    void MakeInterfaceSameWithData();

    // Page selections at the start of a conversion: blank ones become
    // "1-1"; the check is true when every selection is acceptable.
    void CheckPageRangeIsAvailable();
    [[nodiscard]] bool CheckPageRange();

    // Puts a destination folder on top of the recent-folders list, unless
    // the output goes beside each source file.
    void AddMRUItem(const QString& folder);

    // What a conversion reads and changes here (IConvertWindow); the other
    // members it uses are the list and option commands of the same names.
    QWidget* Window() override;
    [[nodiscard]] int RowCount() const override;
    [[nodiscard]] QList<TConvertRow> ConvertRows() const override;
    [[nodiscard]] TConvertOptions ConvertOptions() const override;
    [[nodiscard]] QByteArray GetPswByFilename(const QString& fileName) const override;
    void SetMainFormControlsEnable(bool Able) override;
    QMessageBox::StandardButton MessageDlg(const QString& text, TMsgDlgType type,
                                           QMessageBox::StandardButtons buttons) override;
    void SetLastConvertFolder(const QString& folder) override;
    void SetIsAlwaysShow(bool show) override;

    // Loads a skin file into the skin data and remembers its path.
    void LoadSkin(const QString& path);

    // Where a message box of the given size opens: centred on this window.
    [[nodiscard]] QPoint CalcCenterPos() const;
    void OnSetPos(int& AX, int& AY, int AWidth, int AHeight) const;

    // Main menu
    QMenuBar* mmb_MainMenuBar;
    QMenu* File1;
    QAction* Add2;
    QAction* AddFolder2;
    QAction* N3;
    QAction* mmi_Remove;
    QAction* mmi_RemoveAll;
    QAction* N4;
    QAction* ChooseSkin1;
    QMenu* Options1;
    QAction* mi_IsAlwaysShow;
    QAction* mi_Exit;
    QMenu* Help1;
    QAction* Help2;
    QAction* N5;
    QMenu* Language1;
    QAction* N6;
    QAction* submitFeedBack1;
    QAction* HomePage1;
    QAction* About1;

    // Tool bar and its drop-down menus
    QToolBar* tlbrx_ToolBar;
    QToolButton* btn_Add;
    QMenu* skpm_add;
    QAction* add1;
    QAction* addFolder1;
    QToolButton* btn_Remove;
    QMenu* skpm_remove;
    QAction* mi_remove;
    QAction* mi_removeall;

    // File list and its pop-up menu
    QFrame* pnl_FileList;
    TNVFileListView* sklv_FileList;
    QMenu* skpm_listmenu;
    QAction* pmi_Add;
    QAction* pmi_AddFolder;
    QAction* N2;
    QAction* pmi_RemoveItem;
    QAction* pmi_RemoveAllItem;
    QAction* N1;
    QAction* pmi_OpenPdfFile;
    QAction* pmi_OpenPdfFolder;

    // "Selected Pages"
    QGroupBox* xpnl_SelectPages;
    QRadioButton* cb_allPages;
    QRadioButton* cb_partPages;
    QLineEdit* edt_partPages;
    QLabel* lbl_samples;

    // "Options"
    QGroupBox* xpnl_option;
    QCheckBox* cb_writePageInfo;
    QLabel* lbl_Encode;
    QComboBox* cbb_Encode;

    // "Convert"
    QGroupBox* gp_convert;
    QLabel* lbl_DstFolder;
    QComboBox* Edit_Dir;
    QPushButton* btn_Browse;
    QPushButton* btn_openDir;
    QCheckBox* cb_originalFolder;
    TConvertImage* img_convert;

    TSkinData* skin;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The designed form: controls, menus, layout and their wiring.
    void CreateControls();
    void CreateMainMenu();
    void CreateToolBar();
    void CreateListMenu();
    QWidget* CreateFileListPanel();
    QGroupBox* CreateSelectPagesPanel();
    QGroupBox* CreateOptionPanel();
    QGroupBox* CreateConvertPanel();
    void ConnectCommands();

    // Start-up and shutdown
    void FormCreate();
    void LoadData();
    void InitData();
    void LoadConfig();
    void SaveConfig();
    void DestroyDialog();
    TNVMessageBox& MessageBoxObject();

    // Languages
    void CreateLanguageMenu();
    void LanguageItemClick(QAction* Sender);
    void LanguageChanged();

    // Enabling rules
    void UpdateMenuUI();
    void SetRemoveEnable(bool able);
    bool CheckSelected();
    void UpdateSettingUI();
    void SetSettingControlEnable(bool able);
    void SetDstFolderControlEnable(bool able);

    // The file list and the adding of files
    void HookFileListEvents();
    void addFileListItem(const QString& FileName, int TotalPages);
    void UpdateListItems();
    std::unique_ptr<TPdfListLoader> NewListLoader(IAddingProgress& progress);
    void InitProcessDlg(const QString& str, int count);
    void LoadFolders(const QStringList& folders, bool subDirectory, const QStringList& droppedPdfs);
    void EndAddingOperation(const TRejectedFiles& rejected);
    void StopAddingOperation();
    int GetSelectedIndex() const;
    void RemoveSelected();
    void sklv_FileListKeyDown(int key);
    void sklv_FileListResize();
    void sklv_FileListMouseMove();
    void sklv_FileListDblClick();

    // Page selection
    void UpdateSelectedPage();
    void edt_partPagesExit();
    void CheckRadioButton(QRadioButton* button, void (TForm2::*handler)());

    // Commands
    void btn_AddClick();
    void addFolder1Click();
    void btn_RemoveClick();
    void mi_removeallClick();
    void btn_RemoveShowTrackMenu();
    void mmb_MainMenuBarMainMenuItemClick();
    void pmi_OpenPdfFileClick();
    void pmi_OpenPdfFolderClick();
    void sklv_FileListClick(QTreeWidgetItem* item);
    void sklv_FileListColumnClick(int column);
    void sklv_FileListContextPopup(const QPoint& position);
    void cb_allPagesClick();
    void cb_partPagesClick();
    void edt_partPagesChange();
    void btn_BrowseClick();
    void btn_openDirClick();
    void cb_originalFolderClick();
    void img_convertClick();
    void ChooseSkin1Click();
    void mi_IsAlwaysShowClick();
    void mi_ExitClick();
    void Help2Click();
    void HomePage1Click();
    void submitFeedBack1Click();
    void About1Click();
    void OpenWebLink(const QString& address, const QString& failureAddress, bool yesButton);

    TShellPaths FPaths;
    TUrlOpener FUrlOpener;
    TNVMessageBox* FSknMsgDlg = nullptr;
    std::unique_ptr<PasswordPrompt> FPasswordPrompt;
    std::unique_ptr<TNVPdfProcess> FPdfProcess;
    std::optional<TProgramInfo> FProgramInfo;
    QString FSknpath;
    bool FIsAlwaysShow = true;
    QString FLastSelFolder;
    QString FLastConvertFolder;
    QList<TNVPDFFileInfoNode> FPDFInfoList;
    TFileListSorter FSorter;
    TprocessDlg* FConvertDlg = nullptr;
    bool FIncludeSubFolders = false; // Add Folder's last choice
    std::function<QStringList()> FChooseFiles;
    TSameNameMsgDlg* FSameNameDlg = nullptr;
    // Last member: it stops a running worker before anything it uses goes.
    std::unique_ptr<ConversionController> FConversion;
};
