#pragma once

#include "FileListSorter.h"
#include "ConversionRequest.h"
#include "MessageBox.h"
#include "ProgramInfo.h"
#include "PdfEntry.h"
#include "ProgramFolders.h"
#include "UrlOpener.h"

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
class PasswordDialog;
class ConversionController;
class ConvertButton;
class FileListView;
class MessageBox;
class PdfProbe;
class PdfListLoader;
class SkinData;
class SameNameDialog;
class ProgressDialog;
struct RejectedFiles;

// The main window: the list of PDF files, the page and output options, the
// menus, and the program's start-up and shutdown.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_CLASSINFO("LanguageSection", "TForm2")

public:
    // Runs the whole start-up sequence; paths say where the program's data
    // and the user's settings are.
    explicit MainWindow(const ShellPaths& paths, QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] ProgramInfoPtr programInfo() const;
    [[nodiscard]] const QString& skinPath() const { return m_skinPath; }
    [[nodiscard]] bool showCompletion() const { return m_showCompletion; }
    [[nodiscard]] const QString& lastConvertFolder() const { return m_lastConvertFolder; }
    [[nodiscard]] const QString& lastSelFolder() const { return m_lastSelFolder; }
    [[nodiscard]] PdfProbe& pdfProbe() const { return *m_pdfProcess; }

    // How web addresses are opened; tests replace it.
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }

    // Replaces the file dialog of Add; tests choose files through it.
    void setFileChooser(std::function<QStringList()> chooser) { m_chooseFiles = std::move(chooser); }

    // Files and folders dropped on the list: local paths in drop order.
    void dragFileProc(const QStringList& paths);

    // Brings the rows into line with the file entries.
    void syncRowsWithEntries();

    // Page selections at the start of a conversion: blank ones become
    // "1-1"; the check is true when every selection is acceptable.
    void checkPageRangeIsAvailable();
    [[nodiscard]] bool isPageList();

    // Puts a destination folder on top of the recent-folders list, unless
    // the output goes beside each source file.
    void addMRUItem(const QString& folder);

    [[nodiscard]] int rowCount() const;
    void setMainFormControlsEnable(bool enabled);
    QMessageBox::StandardButton messageDlg(const QString& text, MessageKind type,
                                           QMessageBox::StandardButtons buttons);
    // Whether a conversion ends with its summary; also the menu's check mark.
    void setShowCompletion(bool show);

    // Loads a skin file into the skin data and remembers its path.
    void loadSkin(const QString& path);

    // Where a message box of the given size opens: centred on this window.
    [[nodiscard]] QPoint calcCenterPos() const;
    void onSetPos(int& AX, int& AY, int AWidth, int AHeight) const;

    // Main menu
    QMenuBar* mmb_MainMenuBar;
    QMenu* fileMenu;
    QAction* addFilesAction;
    QAction* addFolderAction;
    QAction* fileSeparator1;
    QAction* mmi_Remove;
    QAction* mmi_RemoveAll;
    QAction* fileSeparator2;
    QAction* chooseSkinAction;
    QMenu* optionsMenu;
    QAction* mi_IsAlwaysShow;
    QAction* mi_Exit;
    QMenu* helpMenu;
    QAction* helpAction;
    QAction* helpSeparator1;
    QMenu* languageMenu;
    QAction* helpSeparator2;
    QAction* feedbackAction;
    QAction* homePageAction;
    QAction* aboutAction;

    // Tool bar and its drop-down menus
    QToolBar* tlbrx_ToolBar;
    QToolButton* btn_Add;
    QMenu* skpm_add;
    QAction* addFilesItem;
    QAction* addFolderItem;
    QToolButton* btn_Remove;
    QMenu* skpm_remove;
    QAction* mi_remove;
    QAction* mi_removeall;

    // File list and its pop-up menu
    QFrame* pnl_FileList;
    FileListView* sklv_FileList;
    QMenu* skpm_listmenu;
    QAction* pmi_Add;
    QAction* pmi_AddFolder;
    QAction* listSeparator1;
    QAction* pmi_RemoveItem;
    QAction* pmi_RemoveAllItem;
    QAction* listSeparator2;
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
    ConvertButton* img_convert;

    SkinData* skin;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The designed form: controls, menus, layout and their wiring.
    void createControls();
    void createMainMenu();
    void createToolBar();
    void createListMenu();
    QWidget* createFileListPanel();
    QGroupBox* createSelectPagesPanel();
    QGroupBox* createOptionPanel();
    QGroupBox* createConvertPanel();
    void connectCommands();

    // Start-up and shutdown
    void formCreate();
    void loadData();
    void initData();
    void loadConfig();
    void saveConfig();
    void destroyDialog();
    MessageBox& messageBoxObject();

    // Languages
    void createLanguageMenu();
    void languageItemClick(QAction* Sender);
    void languageChanged();

    // Enabling rules
    void updateMenuUI();
    void setRemoveEnable(bool able);
    bool checkSelected();
    void updateSettingUI();
    void setSettingControlEnable(bool able);
    void setDstFolderControlEnable(bool able);

    // The file list and the adding of files
    void hookFileListEvents();
    void addFileListItem(const QString& fileName, int totalPages);
    void updateListItems();
    std::unique_ptr<PdfListLoader> newListLoader(IAddingProgress& progress);
    void initProcessDlg(const QString& str, int count);
    void loadFolders(const QStringList& folders, bool subDirectory, const QStringList& droppedPdfs);
    void endAddingOperation(const RejectedFiles& rejected);
    void stopAddingOperation();
    int getSelectedIndex() const;
    void removeSelected();
    void sklv_FileListKeyDown(int key);
    void sklv_FileListResize();
    void sklv_FileListMouseMove();
    void sklv_FileListDblClick();

    // Page selection
    void updateSelectedPage();
    void edt_partPagesExit();
    void checkRadioButton(QRadioButton* button, void (MainWindow::*handler)());

    // Commands
    void btn_AddClick();
    void addFolderClicked();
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
    void convertClicked();
    void createConversionController();
    [[nodiscard]] ConversionRequest conversionRequest() const;
    void conversionFinished();
    void chooseSkinClicked();
    void showCompletionClicked();
    void mi_ExitClick();
    void helpClicked();
    void homePageClicked();
    void feedbackClicked();
    void aboutClicked();
    void openWebLink(const QString& address, const QString& failureAddress, bool yesButton);

    ShellPaths m_paths;
    UrlOpener m_urlOpener;
    MessageBox* m_messageBox = nullptr;
    std::unique_ptr<PasswordDialog> m_passwordPrompt;
    std::unique_ptr<PdfProbe> m_pdfProcess;
    std::optional<ProgramInfo> m_programInfo;
    QString m_skinPath;
    bool m_showCompletion = true;
    bool m_closeAfterConversion = false;
    QString m_lastSelFolder;
    QString m_lastConvertFolder;
    QList<PdfEntry> m_entries;
    FileListSorter m_sorter;
    ProgressDialog* m_progressDialog = nullptr;
    bool m_includeSubFolders = false; // Add Folder's last choice
    std::function<QStringList()> m_chooseFiles;
    SameNameDialog* m_sameNameDialog = nullptr;
    // Last member: it stops a running worker before anything it uses goes.
    std::unique_ptr<ConversionController> m_conversion;
};
