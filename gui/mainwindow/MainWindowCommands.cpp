/*
 * Builds the window's commands: the File, View and Help menus, a toolbar with Add and Remove split
 * buttons, and the list's context menu. No item does any work itself; connectItem links each
 * item's triggered signal to a member such as addFilesRequested, for the window to act on. Add,
 * Add Folder, Remove and Remove All are made once for each of the three menus. Every removal copy
 * is collected, so one call enables or disables them all. The top-level menus and the Remove popup
 * raise selectionMenuAboutToShow as they open.
 */
#include "MainWindowCommands.h"

#include "NamedObject.h"
#include "ToolIcons.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// The default empty key sequence leaves the item without a shortcut.
QAction* addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {})
{
    QAction* item = named(menu->addAction(text), name);
    item->setShortcut(shortcut);
    return item;
}

QMenu* newMenu(QWidget* parent, const char* name, const QString& title)
{
    return named(new QMenu(title, parent), name);
}

} // namespace

MainWindowCommands::MainWindowCommands(QMainWindow& window)
    : QObject(&window)
    , m_window(window)
{
    createMainMenu();
    createToolBar();
    createListMenu();
}

void MainWindowCommands::connectItem(QAction* item, void (MainWindowCommands::*command)())
{
    // triggered carries a checked flag, which the argument-less member does not take.
    connect(item, &QAction::triggered, this, command);
}

MainWindowCommands::ItemPair MainWindowCommands::addAddItems(QMenu* menu, const char* addName,
                                                             const char* addFolderName)
{
    QAction* add = addItem(menu, addName, QStringLiteral("Add"));
    QAction* addFolder = addItem(menu, addFolderName, QStringLiteral("Add Folder"));
    connectItem(add, &MainWindowCommands::addFilesRequested);
    connectItem(addFolder, &MainWindowCommands::addFolderRequested);
    return {add, addFolder};
}

MainWindowCommands::ItemPair MainWindowCommands::addRemoveItems(QMenu* menu, const char* removeName,
                                                                const char* removeAllName)
{
    QAction* remove = addItem(menu, removeName, QStringLiteral("Remove"));
    QAction* removeAll = addItem(menu, removeAllName, QStringLiteral("Remove All"));
    // Remove joins both lists: all removal commands follow setRemoveEnabled, and only Remove also
    // follows setSelectionCommandsEnabled.
    m_removeItems << remove << removeAll;
    m_selectionItems << remove;
    connectItem(remove, &MainWindowCommands::removeRequested);
    connectItem(removeAll, &MainWindowCommands::removeAllRequested);
    return {remove, removeAll};
}

void MainWindowCommands::createMainMenu()
{
    QMenuBar* bar = named(m_window.menuBar(), "mmb_MainMenuBar");
    for (QMenu* topLevel : {createFileMenu(bar), createViewMenu(bar), createHelpMenu(bar)})
        connect(topLevel, &QMenu::aboutToShow, this, &MainWindowCommands::selectionMenuAboutToShow);
}

QMenu* MainWindowCommands::createFileMenu(QMenuBar* bar)
{
    QMenu* fileMenu = newMenu(bar, "File1", QStringLiteral("File"));
    bar->addMenu(fileMenu);
    const ItemPair add = addAddItems(fileMenu, "Add2", "AddFolder2");
    // Only the File menu copies carry shortcuts. In Qt, the same key on two actions of one window
    // is ambiguous and triggers neither.
    add.first->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    add.second->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    named(fileMenu->addSeparator(), "N3");
    // first is Remove, which alone gets the Delete key.
    addRemoveItems(fileMenu, "mmi_Remove", "mmi_RemoveAll").first->setShortcut(QKeySequence::Delete);
    fileMenu->addSeparator();
    connectItem(addItem(fileMenu, "mi_Convert", QStringLiteral("Convert"), QKeySequence(Qt::CTRL | Qt::Key_Return)),
                &MainWindowCommands::convertRequested);
    named(fileMenu->addSeparator(), "N4");
    QAction* chooseSkin = addItem(fileMenu, "ChooseSkin1", QStringLiteral("Choose Skin"));
    chooseSkin->setVisible(false); // designed hidden: the default skin stays
    connectItem(chooseSkin, &MainWindowCommands::chooseSkinRequested);
    QMenu* optionsMenu = newMenu(fileMenu, "Options1", QStringLiteral("Options"));
    fileMenu->addMenu(optionsMenu);
    m_showCompletion =
        addItem(optionsMenu, "mi_IsAlwaysShow", QStringLiteral("Always show conversion completed dialog"));
    m_showCompletion->setCheckable(true);
    // Checked by default, so the completion dialog is shown unless the settings clear it.
    m_showCompletion->setChecked(true);
    connectItem(addItem(fileMenu, "mi_Exit", QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
                &MainWindowCommands::exitRequested);
    return fileMenu;
}

// The skin items are filled by the window, which knows the skin files.
QMenu* MainWindowCommands::createViewMenu(QMenuBar* bar)
{
    QMenu* viewMenu = newMenu(bar, "View1", QStringLiteral("View"));
    bar->addMenu(viewMenu);
    m_skinMenu = newMenu(viewMenu, "Skin1", QStringLiteral("Skin"));
    viewMenu->addMenu(m_skinMenu);
    return viewMenu;
}

QMenu* MainWindowCommands::createHelpMenu(QMenuBar* bar)
{
    QMenu* helpMenu = newMenu(bar, "Help1", QStringLiteral("Help"));
    bar->addMenu(helpMenu);
    connectItem(addItem(helpMenu, "Help2", QStringLiteral("Help"), QKeySequence(Qt::Key_F1)),
                &MainWindowCommands::helpRequested);
    named(helpMenu->addSeparator(), "N5");
    m_languageMenu = newMenu(helpMenu, "Language1", QStringLiteral("Language"));
    helpMenu->addMenu(m_languageMenu);
    // The two language items are given no command here.
    addItem(m_languageMenu, "English1", QStringLiteral("English"));
    addItem(m_languageMenu, "Chinese1", QStringLiteral("Chinese"));
    named(helpMenu->addSeparator(), "N6");
    connectItem(addItem(helpMenu, "submitFeedBack1", QStringLiteral("Submit Feedback")),
                &MainWindowCommands::feedbackRequested);
    connectItem(addItem(helpMenu, "HomePage1", QStringLiteral("Home Page")),
                &MainWindowCommands::homePageRequested);
    connectItem(addItem(helpMenu, "About1", QStringLiteral("About")), &MainWindowCommands::aboutRequested);
    return helpMenu;
}

QToolButton* MainWindowCommands::addToolButton(const char* name, const QString& text, QMenu* menu)
{
    auto* button = named(new QToolButton(m_toolBar), name);
    button->setText(text);
    // The main part of the button emits clicked and its arrow opens the menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(menu);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->addWidget(button);
    return button;
}

void MainWindowCommands::createToolBar()
{
    m_toolBar = named(m_window.addToolBar(QStringLiteral("Tool bar")), "tlbrx_ToolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    // Hiding the toggle action keeps the bar from being hidden through the window's context menu.
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(24, 24));

    // Parented to the window and left without a title, since it opens only as the button's menu.
    QMenu* addMenu = newMenu(&m_window, "skpm_add", QString());
    addAddItems(addMenu, "add1", "addFolder1");
    QToolButton* add = addToolButton("btn_Add", QStringLiteral("Add"), addMenu);
    add->setIcon(toolIcon(ToolSymbol::Add));
    // Clicking the button's main part does the same as Add, the first item of its menu.
    connect(add, &QToolButton::clicked, this, &MainWindowCommands::addFilesRequested);

    QMenu* removeMenu = newMenu(&m_window, "skpm_remove", QString());
    addRemoveItems(removeMenu, "mi_remove", "mi_removeall");
    // Like the top-level menus, this popup raises selectionMenuAboutToShow as it opens.
    connect(removeMenu, &QMenu::aboutToShow, this, &MainWindowCommands::selectionMenuAboutToShow);
    m_removeButton = addToolButton("btn_Remove", QStringLiteral("Remove"), removeMenu);
    m_removeButton->setIcon(toolIcon(ToolSymbol::Remove));
    connect(m_removeButton, &QToolButton::clicked, this, &MainWindowCommands::removeRequested);
}

void MainWindowCommands::createListMenu()
{
    m_listMenu = newMenu(&m_window, "skpm_listmenu", QString());
    addAddItems(m_listMenu, "pmi_Add", "pmi_AddFolder");
    named(m_listMenu->addSeparator(), "N2");
    addRemoveItems(m_listMenu, "pmi_RemoveItem", "pmi_RemoveAllItem");
    named(m_listMenu->addSeparator(), "N1");
    QAction* openFile = addItem(m_listMenu, "pmi_OpenPdfFile", QStringLiteral("Open PDF File"));
    QAction* openFolder = addItem(m_listMenu, "pmi_OpenPdfFolder", QStringLiteral("Open PDF Folder"));
    // Only the two Open items join the selection items; this menu's Add items are never disabled
    // here.
    m_selectionItems << openFile << openFolder;
    connectItem(openFile, &MainWindowCommands::openPdfFileRequested);
    connectItem(openFolder, &MainWindowCommands::openPdfFolderRequested);
}

void MainWindowCommands::popUpListMenu(const QPoint& globalPosition)
{
    // popup returns at once; the chosen item's command runs later through its triggered signal.
    m_listMenu->popup(globalPosition);
}

bool MainWindowCommands::isRemoveEnabled() const
{
    // The toolbar button stands for all removal commands, since setRemoveEnabled sets them
    // together.
    return m_removeButton->isEnabled();
}

void MainWindowCommands::setRemoveEnabled(bool enabled)
{
    m_removeButton->setEnabled(enabled);
    // Six items: Remove and Remove All from each of the three menus.
    for (QAction* item : m_removeItems)
        item->setEnabled(enabled);
}

void MainWindowCommands::setSelectionCommandsEnabled(bool enabled)
{
    // Five items: the three Remove copies and the two Open items. Remove is in both lists, so for
    // it the later of this call and setRemoveEnabled wins.
    for (QAction* item : m_selectionItems)
        item->setEnabled(enabled);
}

bool MainWindowCommands::showsCompletion() const
{
    return m_showCompletion->isChecked();
}

void MainWindowCommands::setShowsCompletion(bool show)
{
    m_showCompletion->setChecked(show);
}

void MainWindowCommands::setBarsEnabled(bool enabled)
{
    // The list's context menu is not touched here.
    m_window.menuBar()->setEnabled(enabled);
    m_toolBar->setEnabled(enabled);
}
