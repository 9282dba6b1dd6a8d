#pragma once

#include "ConversionRequest.h"
#include "FileReport.h"
#include "ProgramFolders.h"
#include "ProgramInfo.h"
#include "StdBoxTexts.h"
#include "UrlOpener.h"

#include <QHash>
#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <memory>
#include <optional>

class ConversionController;
class ConvertPanel;
class FileListView;
class MainWindowCommands;
class MessageBox;
class OutputOptionsPanel;
class PageSelection;
class PageSelectionPanel;
class PasswordDialog;
class PdfFileAdder;
class PdfListModel;
class PdfProbe;
class ProgressDialog;
class SameNameDialog;
class SkinData;
struct UserSettings;

// The main window: the list of PDF files, the page and output options, the
// menus, and the program's start-up and shutdown. Its controls are reached
// by their object names.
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
    [[nodiscard]] bool showCompletion() const;
    [[nodiscard]] const QString& lastConvertFolder() const { return m_lastConvertFolder; }
    [[nodiscard]] QString lastSelectedFolder() const;

    // How web addresses are opened; tests replace it.
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }
    // Replaces the file dialog of Add; tests choose files through it.
    void setFileChooser(std::function<QStringList()> chooser);

    // Where a message box of boxSize opens: centred on this window's frame.
    [[nodiscard]] QPoint messageBoxPosition(QSize boxSize) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A conversion: the checks of the list, the request handed to the
    // controller, and the controls it disables meanwhile.
    void createConversionController(ProgressDialog& progress, SameNameDialog& sameName);
    void startConversion();
    [[nodiscard]] bool conversionCanStart();
    [[nodiscard]] ConversionRequest conversionRequest() const;
    [[nodiscard]] QHash<QString, QString> outputSubfolders() const;
    void showResults(const std::vector<FileReport>& reports, bool cancelled);
    void conversionFinished();
    void setControlsEnabled(bool enabled);
    // The window's message box, centred on it.
    QMessageBox::StandardButton messageDlg(const QString& text, MessageKind type,
                                           QMessageBox::StandardButtons buttons);

    void createControls();
    QWidget* createFileListPanel();
    void connectControls();
    void loadProgramData();
    [[nodiscard]] UserSettings loadSettings();
    void saveSettings() const;
    void createLanguageMenu(const QString& startCode);
    void applyLanguage();
    void createSkinMenu();
    void applySkin(const QString& path);

    void updateRemoveCommands();
    bool updateSelectionCommands();
    void removeSelected();
    void removeAll();
    void showListMenu(const QPoint& position);
    void openRow(const QModelIndex& index);
    void openSelectedPdf();
    void openSelectedPdfFolder();
    void showRowSelection();
    void applyPageListChoice();
    void storeSelection(const PageSelection& selection);
    void reportRejectedPageList();
    void browseDestination();
    void openDestinationFolder();
    // Opens a file or folder with the desktop's program, or says there is none.
    void openOrSay(const QString& path);
    void chooseSkin();
    void showAbout();
    void openProgramLink(QString ProgramInfo::*address, QString ProgramInfo::*failureAddress, bool yesButton);

    ShellPaths m_paths;
    UrlOpener m_urlOpener;
    std::optional<ProgramInfo> m_programInfo;
    QString m_skinPath;
    QString m_lastConvertFolder;
    SkinData* m_skin = nullptr;
    MessageBox* m_messageBox = nullptr;
    PdfListModel* m_files = nullptr;
    FileListView* m_fileList = nullptr;
    PageSelectionPanel* m_pageSelection = nullptr;
    OutputOptionsPanel* m_outputOptions = nullptr;
    ConvertPanel* m_convertPanel = nullptr;
    MainWindowCommands* m_commands = nullptr;
    std::unique_ptr<PasswordDialog> m_passwordPrompt;
    std::unique_ptr<PdfProbe> m_probe;
    PdfFileAdder* m_adder = nullptr;
    bool m_closeAfterConversion = false;
    // Last member: it stops a running worker before anything it uses goes.
    std::unique_ptr<ConversionController> m_conversion;
};
