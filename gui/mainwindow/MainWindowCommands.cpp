#include "MainWindowCommands.h"

#include "NamedObject.h"
#include "ToolIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& text)
{
    return named(menu->addAction(text), name);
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

void MainWindowCommands::connectToSignal(const QList<QAction*>& items, void (MainWindowCommands::*command)())
{
    for (QAction* item : items)
        connect(item, &QAction::triggered, this, command);
}

void MainWindowCommands::createMainMenu()
{
    QMenuBar* bar = named(m_window.menuBar(), "mmb_MainMenuBar");

    QMenu* fileMenu = newMenu(bar, "File1", QStringLiteral("File"));
    bar->addMenu(fileMenu);
    connectToSignal({addItem(fileMenu, "Add2", QStringLiteral("Add"))}, &MainWindowCommands::addFilesRequested);
    connectToSignal({addItem(fileMenu, "AddFolder2", QStringLiteral("Add Folder"))},
                    &MainWindowCommands::addFolderRequested);
    named(fileMenu->addSeparator(), "N3");
    QAction* remove = addItem(fileMenu, "mmi_Remove", QStringLiteral("Remove"));
    QAction* removeAll = addItem(fileMenu, "mmi_RemoveAll", QStringLiteral("Remove All"));
    m_removeItems << remove << removeAll;
    m_selectionItems << remove;
    connectToSignal({remove}, &MainWindowCommands::removeRequested);
    connectToSignal({removeAll}, &MainWindowCommands::removeAllRequested);
    named(fileMenu->addSeparator(), "N4");
    QAction* chooseSkin = addItem(fileMenu, "ChooseSkin1", QStringLiteral("Choose Skin"));
    chooseSkin->setVisible(false); // designed hidden: the default skin stays
    connectToSignal({chooseSkin}, &MainWindowCommands::chooseSkinRequested);
    QMenu* optionsMenu = newMenu(fileMenu, "Options1", QStringLiteral("Options"));
    fileMenu->addMenu(optionsMenu);
    m_showCompletion =
        addItem(optionsMenu, "mi_IsAlwaysShow", QStringLiteral("Always show conversion completed dialog"));
    m_showCompletion->setCheckable(true);
    m_showCompletion->setChecked(true);
    connectToSignal({addItem(fileMenu, "mi_Exit", QStringLiteral("Exit"))}, &MainWindowCommands::exitRequested);

    QMenu* helpMenu = newMenu(bar, "Help1", QStringLiteral("Help"));
    bar->addMenu(helpMenu);
    connectToSignal({addItem(helpMenu, "Help2", QStringLiteral("Help"))}, &MainWindowCommands::helpRequested);
    named(helpMenu->addSeparator(), "N5");
    m_languageMenu = newMenu(helpMenu, "Language1", QStringLiteral("Language"));
    helpMenu->addMenu(m_languageMenu);
    addItem(m_languageMenu, "English1", QStringLiteral("English"));
    addItem(m_languageMenu, "Chinese1", QStringLiteral("Chinese"));
    named(helpMenu->addSeparator(), "N6");
    connectToSignal({addItem(helpMenu, "submitFeedBack1", QStringLiteral("Submit Feedback"))},
                    &MainWindowCommands::feedbackRequested);
    connectToSignal({addItem(helpMenu, "HomePage1", QStringLiteral("Home Page"))},
                    &MainWindowCommands::homePageRequested);
    connectToSignal({addItem(helpMenu, "About1", QStringLiteral("About"))}, &MainWindowCommands::aboutRequested);

    for (QMenu* topLevel : {fileMenu, helpMenu})
        connect(topLevel, &QMenu::aboutToShow, this, &MainWindowCommands::selectionMenuAboutToShow);
}

QToolButton* MainWindowCommands::addToolButton(const char* name, const QString& text, QMenu* menu)
{
    auto* button = named(new QToolButton(m_toolBar), name);
    button->setText(text);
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
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->setIconSize(QSize(24, 24));

    QMenu* addMenu = newMenu(&m_window, "skpm_add", QString());
    connectToSignal({addItem(addMenu, "add1", QStringLiteral("Add"))}, &MainWindowCommands::addFilesRequested);
    connectToSignal({addItem(addMenu, "addFolder1", QStringLiteral("Add Folder"))},
                    &MainWindowCommands::addFolderRequested);
    QToolButton* add = addToolButton("btn_Add", QStringLiteral("Add"), addMenu);
    add->setIcon(toolIcon(ToolSymbol::Add));
    connect(add, &QToolButton::clicked, this, &MainWindowCommands::addFilesRequested);

    QMenu* removeMenu = newMenu(&m_window, "skpm_remove", QString());
    QAction* remove = addItem(removeMenu, "mi_remove", QStringLiteral("Remove"));
    QAction* removeAll = addItem(removeMenu, "mi_removeall", QStringLiteral("Remove All"));
    m_removeItems << remove << removeAll;
    m_selectionItems << remove;
    connectToSignal({remove}, &MainWindowCommands::removeRequested);
    connectToSignal({removeAll}, &MainWindowCommands::removeAllRequested);
    connect(removeMenu, &QMenu::aboutToShow, this, &MainWindowCommands::selectionMenuAboutToShow);
    m_removeButton = addToolButton("btn_Remove", QStringLiteral("Remove"), removeMenu);
    m_removeButton->setIcon(toolIcon(ToolSymbol::Remove));
    connect(m_removeButton, &QToolButton::clicked, this, &MainWindowCommands::removeRequested);
}

void MainWindowCommands::createListMenu()
{
    m_listMenu = newMenu(&m_window, "skpm_listmenu", QString());
    connectToSignal({addItem(m_listMenu, "pmi_Add", QStringLiteral("Add"))}, &MainWindowCommands::addFilesRequested);
    connectToSignal({addItem(m_listMenu, "pmi_AddFolder", QStringLiteral("Add Folder"))},
                    &MainWindowCommands::addFolderRequested);
    named(m_listMenu->addSeparator(), "N2");
    QAction* remove = addItem(m_listMenu, "pmi_RemoveItem", QStringLiteral("Remove"));
    QAction* removeAll = addItem(m_listMenu, "pmi_RemoveAllItem", QStringLiteral("Remove All"));
    m_removeItems << remove << removeAll;
    connectToSignal({remove}, &MainWindowCommands::removeRequested);
    connectToSignal({removeAll}, &MainWindowCommands::removeAllRequested);
    named(m_listMenu->addSeparator(), "N1");
    QAction* openFile = addItem(m_listMenu, "pmi_OpenPdfFile", QStringLiteral("Open PDF File"));
    QAction* openFolder = addItem(m_listMenu, "pmi_OpenPdfFolder", QStringLiteral("Open PDF Folder"));
    m_selectionItems << remove << openFile << openFolder;
    connectToSignal({openFile}, &MainWindowCommands::openPdfFileRequested);
    connectToSignal({openFolder}, &MainWindowCommands::openPdfFolderRequested);
}

void MainWindowCommands::popUpListMenu(const QPoint& globalPosition)
{
    m_listMenu->popup(globalPosition);
}

bool MainWindowCommands::isRemoveEnabled() const
{
    return m_removeButton->isEnabled();
}

void MainWindowCommands::setRemoveEnabled(bool enabled)
{
    m_removeButton->setEnabled(enabled);
    for (QAction* item : m_removeItems)
        item->setEnabled(enabled);
}

void MainWindowCommands::setSelectionCommandsEnabled(bool enabled)
{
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
    m_window.menuBar()->setEnabled(enabled);
    m_toolBar->setEnabled(enabled);
}
