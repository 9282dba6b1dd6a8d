// The designed form: every control under its name with its designed text.
#include "ConvertButton.h"
#include "FileListView.h"
#include "MainWindow.h"
#include "SkinData.h"
#include "ToolIcons.h"
#include "TwinPanelLayout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kDesignClientSize(732, 552);
constexpr QSize kMinimumWindowSize(590, 560);
constexpr int kRightPanelWidth = 269;

template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

template <typename T>
T* newNamed(QWidget* parent, const char* name)
{
    return Named(new T(parent), name);
}

template <typename T>
T* newNamed(QWidget* parent, const char* name, const QString& text)
{
    auto* widget = Named(new T(parent), name);
    widget->setText(text);
    return widget;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& text)
{
    return Named(menu->addAction(text), name);
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    return Named(menu->addSeparator(), name);
}

QMenu* addSubMenu(QWidget* parent, const char* name, const QString& title)
{
    return Named(new QMenu(title, parent), name);
}

} // namespace

void MainWindow::createControls()
{
    setObjectName(QStringLiteral("Form2"));
    skin = new SkinData(this);
    createMainMenu();
    createToolBar();
    createListMenu();

    auto* central = new QWidget(this);
    auto* panels = new QHBoxLayout;
    panels->setSpacing(10);
    panels->addWidget(createFileListPanel(), 1);
    QGroupBox* selectPages = createSelectPagesPanel();
    QGroupBox* option = createOptionPanel();
    selectPages->setMinimumWidth(kRightPanelWidth);
    option->setMinimumWidth(kRightPanelWidth);
    panels->addLayout(new TwinPanelLayout(selectPages, option));

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 5, 8, 8);
    layout->setSpacing(9);
    layout->addLayout(panels, 1);
    layout->addWidget(createConvertPanel());
    setCentralWidget(central);

    setMinimumSize(kMinimumWindowSize);
    resize(kDesignClientSize.expandedTo(kMinimumWindowSize));
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void MainWindow::createMainMenu()
{
    mmb_MainMenuBar = Named(menuBar(), "mmb_MainMenuBar");

    fileMenu = addSubMenu(mmb_MainMenuBar, "File1", QStringLiteral("File"));
    mmb_MainMenuBar->addMenu(fileMenu);
    addFilesAction = AddItem(fileMenu, "Add2", QStringLiteral("Add"));
    addFolderAction = AddItem(fileMenu, "AddFolder2", QStringLiteral("Add Folder"));
    fileSeparator1 = addSeparator(fileMenu, "N3");
    mmi_Remove = AddItem(fileMenu, "mmi_Remove", QStringLiteral("Remove"));
    mmi_RemoveAll = AddItem(fileMenu, "mmi_RemoveAll", QStringLiteral("Remove All"));
    fileSeparator2 = addSeparator(fileMenu, "N4");
    chooseSkinAction = AddItem(fileMenu, "ChooseSkin1", QStringLiteral("Choose Skin"));
    chooseSkinAction->setVisible(false); // designed hidden: the default skin stays
    optionsMenu = addSubMenu(fileMenu, "Options1", QStringLiteral("Options"));
    fileMenu->addMenu(optionsMenu);
    mi_IsAlwaysShow = AddItem(optionsMenu, "mi_IsAlwaysShow", QStringLiteral("Always show conversion completed dialog"));
    mi_IsAlwaysShow->setCheckable(true);
    mi_IsAlwaysShow->setChecked(true);
    mi_Exit = AddItem(fileMenu, "mi_Exit", QStringLiteral("Exit"));

    helpMenu = addSubMenu(mmb_MainMenuBar, "Help1", QStringLiteral("Help"));
    mmb_MainMenuBar->addMenu(helpMenu);
    helpAction = AddItem(helpMenu, "Help2", QStringLiteral("Help"));
    helpSeparator1 = addSeparator(helpMenu, "N5");
    languageMenu = addSubMenu(helpMenu, "Language1", QStringLiteral("Language"));
    helpMenu->addMenu(languageMenu);
    AddItem(languageMenu, "English1", QStringLiteral("English"));
    AddItem(languageMenu, "Chinese1", QStringLiteral("Chinese"));
    helpSeparator2 = addSeparator(helpMenu, "N6");
    feedbackAction = AddItem(helpMenu, "submitFeedBack1", QStringLiteral("Submit Feedback"));
    homePageAction = AddItem(helpMenu, "HomePage1", QStringLiteral("Home Page"));
    aboutAction = AddItem(helpMenu, "About1", QStringLiteral("About"));
}

void MainWindow::createToolBar()
{
    tlbrx_ToolBar = Named(addToolBar(QStringLiteral("Tool bar")), "tlbrx_ToolBar");
    tlbrx_ToolBar->setMovable(false);
    tlbrx_ToolBar->setFloatable(false);
    tlbrx_ToolBar->toggleViewAction()->setVisible(false);
    tlbrx_ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbrx_ToolBar->setIconSize(QSize(24, 24));

    skpm_add = addSubMenu(this, "skpm_add", QString());
    addFilesItem = AddItem(skpm_add, "add1", QStringLiteral("Add"));
    addFolderItem = AddItem(skpm_add, "addFolder1", QStringLiteral("Add Folder"));
    btn_Add = newNamed<QToolButton>(tlbrx_ToolBar, "btn_Add", QStringLiteral("Add"));
    btn_Add->setIcon(toolIcon(ToolSymbol::Add));
    btn_Add->setPopupMode(QToolButton::MenuButtonPopup);
    btn_Add->setMenu(skpm_add);
    btn_Add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbrx_ToolBar->addWidget(btn_Add);

    skpm_remove = addSubMenu(this, "skpm_remove", QString());
    mi_remove = AddItem(skpm_remove, "mi_remove", QStringLiteral("Remove"));
    mi_removeall = AddItem(skpm_remove, "mi_removeall", QStringLiteral("Remove All"));
    btn_Remove = newNamed<QToolButton>(tlbrx_ToolBar, "btn_Remove", QStringLiteral("Remove"));
    btn_Remove->setIcon(toolIcon(ToolSymbol::Remove));
    btn_Remove->setPopupMode(QToolButton::MenuButtonPopup);
    btn_Remove->setMenu(skpm_remove);
    btn_Remove->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbrx_ToolBar->addWidget(btn_Remove);
}

void MainWindow::createListMenu()
{
    skpm_listmenu = addSubMenu(this, "skpm_listmenu", QString());
    pmi_Add = AddItem(skpm_listmenu, "pmi_Add", QStringLiteral("Add"));
    pmi_AddFolder = AddItem(skpm_listmenu, "pmi_AddFolder", QStringLiteral("Add Folder"));
    listSeparator1 = addSeparator(skpm_listmenu, "N2");
    pmi_RemoveItem = AddItem(skpm_listmenu, "pmi_RemoveItem", QStringLiteral("Remove"));
    pmi_RemoveAllItem = AddItem(skpm_listmenu, "pmi_RemoveAllItem", QStringLiteral("Remove All"));
    listSeparator2 = addSeparator(skpm_listmenu, "N1");
    pmi_OpenPdfFile = AddItem(skpm_listmenu, "pmi_OpenPdfFile", QStringLiteral("Open PDF File"));
    pmi_OpenPdfFolder = AddItem(skpm_listmenu, "pmi_OpenPdfFolder", QStringLiteral("Open PDF Folder"));
}

QWidget* MainWindow::createFileListPanel()
{
    pnl_FileList = newNamed<QFrame>(this, "pnl_FileList");
    sklv_FileList = newNamed<FileListView>(pnl_FileList, "sklv_FileList");
    sklv_FileList->setColumnCaptions(QStringLiteral("File Name|Size|Total Pages|Selected Pages"));
    // The list's own scroll bars keep to its bottom and right edges.
    Named(sklv_FileList->horizontalScrollBar(), "scrlbr_Hbar");
    Named(sklv_FileList->verticalScrollBar(), "scrlbr_VertBar");
    auto* layout = new QVBoxLayout(pnl_FileList);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sklv_FileList);
    return pnl_FileList;
}

QGroupBox* MainWindow::createSelectPagesPanel()
{
    xpnl_SelectPages = newNamed<QGroupBox>(this, "xpnl_SelectPages");
    xpnl_SelectPages->setTitle(QStringLiteral("Selected Pages"));
    cb_allPages = newNamed<QRadioButton>(xpnl_SelectPages, "cb_allPages", QStringLiteral("All Pages"));
    cb_partPages = newNamed<QRadioButton>(xpnl_SelectPages, "cb_partPages", QStringLiteral("Page"));
    edt_partPages = newNamed<QLineEdit>(xpnl_SelectPages, "edt_partPages", QStringLiteral("1-1"));
    lbl_samples = newNamed<QLabel>(xpnl_SelectPages, "lbl_samples",
                                   QStringLiteral("List pages(e.g. 3, 5, 7)  or specify a  range\n (2-7)"));
    lbl_samples->setWordWrap(true);
    cb_allPages->setChecked(true);
    // Enabled once a file is selected.
    for (QWidget* control : {static_cast<QWidget*>(cb_allPages), static_cast<QWidget*>(cb_partPages),
                             static_cast<QWidget*>(edt_partPages), static_cast<QWidget*>(lbl_samples)})
        control->setEnabled(false);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(cb_partPages);
    pageRow->addWidget(edt_partPages, 1);
    auto* layout = new QVBoxLayout(xpnl_SelectPages);
    layout->addWidget(cb_allPages);
    layout->addLayout(pageRow);
    layout->addWidget(lbl_samples);
    layout->addStretch(1);
    return xpnl_SelectPages;
}

QGroupBox* MainWindow::createOptionPanel()
{
    xpnl_option = newNamed<QGroupBox>(this, "xpnl_option");
    xpnl_option->setTitle(QStringLiteral("Options"));
    cb_writePageInfo =
        newNamed<QCheckBox>(xpnl_option, "cb_writePageInfo", QStringLiteral("Add page-break marker to text"));
    cb_writePageInfo->setChecked(true);
    lbl_Encode = newNamed<QLabel>(xpnl_option, "lbl_Encode", QStringLiteral("Encoding:"));
    cbb_Encode = newNamed<QComboBox>(xpnl_option, "cbb_Encode");
    cbb_Encode->addItems({QStringLiteral("UTF-8"), QStringLiteral("UNICODE")});
    cbb_Encode->setCurrentIndex(0);

    auto* encodeRow = new QHBoxLayout;
    encodeRow->addWidget(lbl_Encode);
    encodeRow->addWidget(cbb_Encode, 1);
    auto* layout = new QVBoxLayout(xpnl_option);
    layout->addWidget(cb_writePageInfo);
    layout->addLayout(encodeRow);
    layout->addStretch(1);
    return xpnl_option;
}

QGroupBox* MainWindow::createConvertPanel()
{
    gp_convert = newNamed<QGroupBox>(this, "gp_convert");
    gp_convert->setTitle(QStringLiteral("Convert"));
    lbl_DstFolder = newNamed<QLabel>(gp_convert, "lbl_DstFolder", QStringLiteral("Destination Folder:"));
    Edit_Dir = newNamed<QComboBox>(gp_convert, "Edit_Dir");
    Edit_Dir->setEditable(true);
    Edit_Dir->setMaxVisibleItems(8);
    Edit_Dir->setInsertPolicy(QComboBox::NoInsert);
    Edit_Dir->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btn_Browse = newNamed<QPushButton>(gp_convert, "btn_Browse", QStringLiteral("Browse..."));
    btn_openDir = newNamed<QPushButton>(gp_convert, "btn_openDir", QStringLiteral("Open"));
    cb_originalFolder = newNamed<QCheckBox>(gp_convert, "cb_originalFolder", QStringLiteral("Save in same folder"));
    img_convert = newNamed<ConvertButton>(gp_convert, "img_convert");

    auto* layout = new QGridLayout(gp_convert);
    layout->addWidget(lbl_DstFolder, 0, 0, 1, 3);
    layout->addWidget(Edit_Dir, 1, 0);
    layout->addWidget(btn_Browse, 1, 1);
    layout->addWidget(btn_openDir, 1, 2);
    layout->addWidget(cb_originalFolder, 2, 0, 1, 3);
    layout->addWidget(img_convert, 0, 3, 3, 1, Qt::AlignCenter);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(3, 140);
    return gp_convert;
}

void MainWindow::connectCommands()
{
    for (QAction* item : {addFilesItem, addFilesAction, pmi_Add})
        connect(item, &QAction::triggered, this, &MainWindow::btn_AddClick);
    connect(btn_Add, &QToolButton::clicked, this, &MainWindow::btn_AddClick);
    for (QAction* item : {addFolderItem, addFolderAction, pmi_AddFolder})
        connect(item, &QAction::triggered, this, &MainWindow::addFolderClicked);
    for (QAction* item : {mi_remove, mmi_Remove, pmi_RemoveItem})
        connect(item, &QAction::triggered, this, &MainWindow::btn_RemoveClick);
    connect(btn_Remove, &QToolButton::clicked, this, &MainWindow::btn_RemoveClick);
    for (QAction* item : {mi_removeall, mmi_RemoveAll, pmi_RemoveAllItem})
        connect(item, &QAction::triggered, this, &MainWindow::mi_removeallClick);
    connect(skpm_remove, &QMenu::aboutToShow, this, &MainWindow::btn_RemoveShowTrackMenu);
    for (QMenu* topLevel : {fileMenu, helpMenu})
        connect(topLevel, &QMenu::aboutToShow, this, &MainWindow::mmb_MainMenuBarMainMenuItemClick);
    connect(pmi_OpenPdfFile, &QAction::triggered, this, &MainWindow::pmi_OpenPdfFileClick);
    connect(pmi_OpenPdfFolder, &QAction::triggered, this, &MainWindow::pmi_OpenPdfFolderClick);

    connect(sklv_FileList, &QTreeWidget::itemClicked, this, &MainWindow::sklv_FileListClick);
    connect(sklv_FileList->header(), &QHeaderView::sectionClicked, this, &MainWindow::sklv_FileListColumnClick);
    connect(sklv_FileList, &QWidget::customContextMenuRequested, this, &MainWindow::sklv_FileListContextPopup);
    connect(cb_allPages, &QRadioButton::clicked, this, &MainWindow::cb_allPagesClick);
    connect(cb_partPages, &QRadioButton::clicked, this, &MainWindow::cb_partPagesClick);
    connect(edt_partPages, &QLineEdit::textChanged, this, &MainWindow::edt_partPagesChange);
    connect(btn_Browse, &QPushButton::clicked, this, &MainWindow::btn_BrowseClick);
    connect(btn_openDir, &QPushButton::clicked, this, &MainWindow::btn_openDirClick);
    connect(cb_originalFolder, &QCheckBox::clicked, this, &MainWindow::cb_originalFolderClick);
    connect(img_convert, &ConvertButton::clicked, this, &MainWindow::convertClicked);

    connect(chooseSkinAction, &QAction::triggered, this, &MainWindow::chooseSkinClicked);
    connect(mi_IsAlwaysShow, &QAction::triggered, this, &MainWindow::showCompletionClicked);
    connect(mi_Exit, &QAction::triggered, this, &MainWindow::mi_ExitClick);
    connect(helpAction, &QAction::triggered, this, &MainWindow::helpClicked);
    connect(homePageAction, &QAction::triggered, this, &MainWindow::homePageClicked);
    connect(feedbackAction, &QAction::triggered, this, &MainWindow::feedbackClicked);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::aboutClicked);
}
