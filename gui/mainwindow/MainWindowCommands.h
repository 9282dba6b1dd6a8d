#pragma once

#include <QList>
#include <QObject>

#include <utility>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPoint;
class QToolBar;
class QToolButton;

// The main window's commands: the main menu, the tool bar with its drop-down
// menus and the file list's pop-up menu. Each command is one signal, however
// many items reach it.
class MainWindowCommands : public QObject
{
    Q_OBJECT

public:
    // Builds the menus and the tool bar into window.
    explicit MainWindowCommands(QMainWindow& window);

    [[nodiscard]] QMenu* languageMenu() const { return m_languageMenu; }
    [[nodiscard]] QMenu* skinMenu() const { return m_skinMenu; }
    void popUpListMenu(const QPoint& globalPosition);

    // The Remove button and every Remove and Remove All item.
    [[nodiscard]] bool isRemoveEnabled() const;
    void setRemoveEnabled(bool enabled);
    // Remove, Open PDF File and Open PDF Folder, which need a selected row.
    void setSelectionCommandsEnabled(bool enabled);

    // The check mark of "Always show conversion completed dialog".
    [[nodiscard]] bool showsCompletion() const;
    void setShowsCompletion(bool show);

    // The menu bar and the tool bar, which a conversion disables.
    void setBarsEnabled(bool enabled);

signals:
    void addFilesRequested();
    void addFolderRequested();
    void convertRequested();
    void removeRequested();
    void removeAllRequested();
    void openPdfFileRequested();
    void openPdfFolderRequested();
    void chooseSkinRequested();
    void exitRequested();
    void helpRequested();
    void homePageRequested();
    void feedbackRequested();
    void aboutRequested();
    // A menu whose items depend on the selected row is about to open.
    void selectionMenuAboutToShow();

private:
    void createMainMenu();
    QMenu* createFileMenu(QMenuBar* bar);
    QMenu* createViewMenu(QMenuBar* bar);
    QMenu* createHelpMenu(QMenuBar* bar);
    void createToolBar();
    void createListMenu();
    using ItemPair = std::pair<QAction*, QAction*>;
    // Add and Add Folder, or Remove and Remove All, at the end of menu.
    ItemPair addAddItems(QMenu* menu, const char* addName, const char* addFolderName);
    ItemPair addRemoveItems(QMenu* menu, const char* removeName, const char* removeAllName);
    QToolButton* addToolButton(const char* name, const QString& text, QMenu* menu);
    void connectItem(QAction* item, void (MainWindowCommands::*command)());

    QMainWindow& m_window;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_skinMenu = nullptr;
    QMenu* m_listMenu = nullptr;
    QAction* m_showCompletion = nullptr;
    QToolButton* m_removeButton = nullptr;
    QList<QAction*> m_removeItems;    // Remove and Remove All everywhere
    QList<QAction*> m_selectionItems; // items that need a selected row
};
