// The designed form: every control under its name with its designed text.
#include "UnitConvertImage.h"
#include "UnitFileListView.h"
#include "UnitPdf2Txt.h"
#include "UnitSkinData.h"
#include "UnitToolIcons.h"
#include "UnitTwinPanelLayout.h"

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

// The designed size is kept only where it meets the minimum. Here resize gets 732 by 560, because
// expandedTo keeps the larger width 732 and the larger height 560 over 552.
constexpr QSize kDesignClientSize(732, 552);
constexpr QSize kMinimumWindowSize(590, 560);
// Both right panels get this minimum width so the twin layout lines them up in one column and the
// file list gets the rest of the row.
constexpr int kRightPanelWidth = 269;

// Gives the object its name from Latin-1 text and returns the same pointer, so creation, naming
// and storing fit in one expression.
template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The widget is created with a parent, so Qt deletes it with that parent and no owner needs to
// keep it.
template <typename T>
T* NewNamed(QWidget* parent, const char* name)
{
    return Named(new T(parent), name);
}

// This overload only compiles for types that have setText, such as labels, buttons, check boxes
// and line edits.
template <typename T>
T* NewNamed(QWidget* parent, const char* name, const QString& text)
{
    auto* widget = Named(new T(parent), name);
    widget->setText(text);
    return widget;
}

// The menu creates and owns the action; only the name is added here.
QAction* AddItem(QMenu* menu, const char* name, const QString& text)
{
    return Named(menu->addAction(text), name);
}

QAction* AddSeparator(QMenu* menu, const char* name)
{
    return Named(menu->addSeparator(), name);
}

// The menu is parented but not attached to anything, so the caller must add it to a menu or menu
// bar, or hand it to a tool button.
QMenu* AddSubMenu(QWidget* parent, const char* name, const QString& title)
{
    return Named(new QMenu(title, parent), name);
}

} // namespace

// Menus and the toolbar are built first because the side panels and the command hookup refer to
// their actions. The file list takes all spare width through its stretch of 1, and the convert
// panel sits below with no stretch.
void TForm2::CreateControls()
{
    setObjectName(QStringLiteral("Form2"));
    skin = new TSkinData(this);
    CreateMainMenu();
    CreateToolBar();
    CreateListMenu();

    auto* central = new QWidget(this);
    auto* panels = new QHBoxLayout;
    panels->setSpacing(10);
    panels->addWidget(CreateFileListPanel(), 1);
    QGroupBox* selectPages = CreateSelectPagesPanel();
    QGroupBox* option = CreateOptionPanel();
    selectPages->setMinimumWidth(kRightPanelWidth);
    option->setMinimumWidth(kRightPanelWidth);
    panels->addLayout(new TTwinPanelLayout(selectPages, option));

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 5, 8, 8);
    layout->setSpacing(9);
    // The panel row gets the vertical stretch, so the convert panel keeps its natural height when
    // the window grows.
    layout->addLayout(panels, 1);
    layout->addWidget(CreateConvertPanel());
    setCentralWidget(central);

    setMinimumSize(kMinimumWindowSize);
    resize(kDesignClientSize.expandedTo(kMinimumWindowSize));
    // The window is centred on the usable area of its screen; when no screen is known, it stays
    // where the system places it.
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void TForm2::CreateMainMenu()
{
    // menuBar() creates the bar on first use; it is only named here so it can be found by name
    // like the other controls.
    mmb_MainMenuBar = Named(menuBar(), "mmb_MainMenuBar");

    File1 = AddSubMenu(mmb_MainMenuBar, "File1", QStringLiteral("File"));
    // AddSubMenu does not attach the menu, so it must be added to the bar here or it would never
    // show.
    mmb_MainMenuBar->addMenu(File1);
    Add2 = AddItem(File1, "Add2", QStringLiteral("Add"));
    AddFolder2 = AddItem(File1, "AddFolder2", QStringLiteral("Add Folder"));
    N3 = AddSeparator(File1, "N3");
    mmi_Remove = AddItem(File1, "mmi_Remove", QStringLiteral("Remove"));
    mmi_RemoveAll = AddItem(File1, "mmi_RemoveAll", QStringLiteral("Remove All"));
    N4 = AddSeparator(File1, "N4");
    ChooseSkin1 = AddItem(File1, "ChooseSkin1", QStringLiteral("Choose Skin"));
    ChooseSkin1->setVisible(false); // designed hidden: the default skin stays
    Options1 = AddSubMenu(File1, "Options1", QStringLiteral("Options"));
    File1->addMenu(Options1);
    // The option starts checked; SetIsAlwaysShow later sets the stored flag and this check mark
    // together.
    mi_IsAlwaysShow = AddItem(Options1, "mi_IsAlwaysShow", QStringLiteral("Always show conversion completed dialog"));
    mi_IsAlwaysShow->setCheckable(true);
    mi_IsAlwaysShow->setChecked(true);
    mi_Exit = AddItem(File1, "mi_Exit", QStringLiteral("Exit"));

    Help1 = AddSubMenu(mmb_MainMenuBar, "Help1", QStringLiteral("Help"));
    mmb_MainMenuBar->addMenu(Help1);
    Help2 = AddItem(Help1, "Help2", QStringLiteral("Help"));
    N5 = AddSeparator(Help1, "N5");
    Language1 = AddSubMenu(Help1, "Language1", QStringLiteral("Language"));
    Help1->addMenu(Language1);
    // These two items are not stored in members, because CreateLanguageMenu deletes every action
    // of Language1 and rebuilds the menu from the available languages.
    AddItem(Language1, "English1", QStringLiteral("English"));
    AddItem(Language1, "Chinese1", QStringLiteral("Chinese"));
    N6 = AddSeparator(Help1, "N6");
    submitFeedBack1 = AddItem(Help1, "submitFeedBack1", QStringLiteral("Submit Feedback"));
    HomePage1 = AddItem(Help1, "HomePage1", QStringLiteral("Home Page"));
    About1 = AddItem(Help1, "About1", QStringLiteral("About"));
}

void TForm2::CreateToolBar()
{
    tlbrx_ToolBar = Named(addToolBar(QStringLiteral("Tool bar")), "tlbrx_ToolBar");
    // Fixing the toolbar and hiding its toggle action leaves no way for the user to move, float or
    // hide it.
    tlbrx_ToolBar->setMovable(false);
    tlbrx_ToolBar->setFloatable(false);
    tlbrx_ToolBar->toggleViewAction()->setVisible(false);
    tlbrx_ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbrx_ToolBar->setIconSize(QSize(24, 24));

    // The popup has no title because it only opens from the arrow part of the Add button.
    skpm_add = AddSubMenu(this, "skpm_add", QString());
    add1 = AddItem(skpm_add, "add1", QStringLiteral("Add"));
    addFolder1 = AddItem(skpm_add, "addFolder1", QStringLiteral("Add Folder"));
    btn_Add = NewNamed<QToolButton>(tlbrx_ToolBar, "btn_Add", QStringLiteral("Add"));
    btn_Add->setIcon(ToolIcon(TToolSymbol::Add));
    // In this popup mode, a click on the button itself emits clicked and runs btn_AddClick, while
    // the arrow opens the Add and Add Folder menu instead.
    btn_Add->setPopupMode(QToolButton::MenuButtonPopup);
    btn_Add->setMenu(skpm_add);
    btn_Add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbrx_ToolBar->addWidget(btn_Add);

    skpm_remove = AddSubMenu(this, "skpm_remove", QString());
    mi_remove = AddItem(skpm_remove, "mi_remove", QStringLiteral("Remove"));
    mi_removeall = AddItem(skpm_remove, "mi_removeall", QStringLiteral("Remove All"));
    btn_Remove = NewNamed<QToolButton>(tlbrx_ToolBar, "btn_Remove", QStringLiteral("Remove"));
    btn_Remove->setIcon(ToolIcon(TToolSymbol::Remove));
    btn_Remove->setPopupMode(QToolButton::MenuButtonPopup);
    btn_Remove->setMenu(skpm_remove);
    btn_Remove->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbrx_ToolBar->addWidget(btn_Remove);
}

void TForm2::CreateListMenu()
{
    // The list's context menu is shown by sklv_FileListContextPopup at the clicked point after its
    // item commands are enabled or disabled.
    skpm_listmenu = AddSubMenu(this, "skpm_listmenu", QString());
    pmi_Add = AddItem(skpm_listmenu, "pmi_Add", QStringLiteral("Add"));
    pmi_AddFolder = AddItem(skpm_listmenu, "pmi_AddFolder", QStringLiteral("Add Folder"));
    N2 = AddSeparator(skpm_listmenu, "N2");
    pmi_RemoveItem = AddItem(skpm_listmenu, "pmi_RemoveItem", QStringLiteral("Remove"));
    pmi_RemoveAllItem = AddItem(skpm_listmenu, "pmi_RemoveAllItem", QStringLiteral("Remove All"));
    N1 = AddSeparator(skpm_listmenu, "N1");
    pmi_OpenPdfFile = AddItem(skpm_listmenu, "pmi_OpenPdfFile", QStringLiteral("Open PDF File"));
    pmi_OpenPdfFolder = AddItem(skpm_listmenu, "pmi_OpenPdfFolder", QStringLiteral("Open PDF Folder"));
}

QWidget* TForm2::CreateFileListPanel()
{
    pnl_FileList = NewNamed<QFrame>(this, "pnl_FileList");
    sklv_FileList = NewNamed<TNVFileListView>(pnl_FileList, "sklv_FileList");
    // The captions are separated by '|' into four columns; column 3, Selected Pages, is the one
    // UpdateSelectedPage writes into.
    sklv_FileList->SetColumnCaptions(QStringLiteral("File Name|Size|Total Pages|Selected Pages"));
    // The list's own scroll bars keep to its bottom and right edges.
    Named(sklv_FileList->horizontalScrollBar(), "scrlbr_Hbar");
    Named(sklv_FileList->verticalScrollBar(), "scrlbr_VertBar");
    auto* layout = new QVBoxLayout(pnl_FileList);
    // Zero margins let the list fill its frame edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sklv_FileList);
    return pnl_FileList;
}

QGroupBox* TForm2::CreateSelectPagesPanel()
{
    xpnl_SelectPages = NewNamed<QGroupBox>(this, "xpnl_SelectPages");
    xpnl_SelectPages->setTitle(QStringLiteral("Selected Pages"));
    cb_allPages = NewNamed<QRadioButton>(xpnl_SelectPages, "cb_allPages", QStringLiteral("All Pages"));
    cb_partPages = NewNamed<QRadioButton>(xpnl_SelectPages, "cb_partPages", QStringLiteral("Page"));
    // The edit starts with the range "1-1"; cb_allPagesClick also refills it with DefaultPageList
    // when it is empty.
    edt_partPages = NewNamed<QLineEdit>(xpnl_SelectPages, "edt_partPages", QStringLiteral("1-1"));
    lbl_samples = NewNamed<QLabel>(xpnl_SelectPages, "lbl_samples",
                                   QStringLiteral("List pages(e.g. 3, 5, 7)  or specify a  range\n (2-7)"));
    lbl_samples->setWordWrap(true);
    // Both radio buttons share the group box as parent, so Qt makes them exclusive, and All Pages
    // is the starting choice.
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

QGroupBox* TForm2::CreateOptionPanel()
{
    xpnl_option = NewNamed<QGroupBox>(this, "xpnl_option");
    xpnl_option->setTitle(QStringLiteral("Options"));
    cb_writePageInfo =
        NewNamed<QCheckBox>(xpnl_option, "cb_writePageInfo", QStringLiteral("Add page-break marker to text"));
    // Page-break markers start switched on; ConvertOptions reads this state as IsWritePageInfo.
    cb_writePageInfo->setChecked(true);
    lbl_Encode = NewNamed<QLabel>(xpnl_option, "lbl_Encode", QStringLiteral("Encoding:"));
    cbb_Encode = NewNamed<QComboBox>(xpnl_option, "cbb_Encode");
    // The item order is relied on elsewhere: ConvertOptions treats index 1 as Unicode, so adding
    // or reordering entries changes which encoding is used.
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

QGroupBox* TForm2::CreateConvertPanel()
{
    gp_convert = NewNamed<QGroupBox>(this, "gp_convert");
    gp_convert->setTitle(QStringLiteral("Convert"));
    lbl_DstFolder = NewNamed<QLabel>(gp_convert, "lbl_DstFolder", QStringLiteral("Destination Folder:"));
    Edit_Dir = NewNamed<QComboBox>(gp_convert, "Edit_Dir");
    // The folder box is editable, but NoInsert stops Enter from adding typed text to the list;
    // AddMRUItem keeps the history instead.
    Edit_Dir->setEditable(true);
    Edit_Dir->setMaxVisibleItems(8);
    Edit_Dir->setInsertPolicy(QComboBox::NoInsert);
    // This size policy keeps a long folder history entry from widening the whole convert panel.
    Edit_Dir->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btn_Browse = NewNamed<QPushButton>(gp_convert, "btn_Browse", QStringLiteral("Browse..."));
    btn_openDir = NewNamed<QPushButton>(gp_convert, "btn_openDir", QStringLiteral("Open"));
    cb_originalFolder = NewNamed<QCheckBox>(gp_convert, "cb_originalFolder", QStringLiteral("Save in same folder"));
    img_convert = NewNamed<TConvertImage>(gp_convert, "img_convert");

    // Label, folder row and check box fill rows 0 to 2 across columns 0 to 2. The convert image
    // spans all three rows in column 3, kept at least 140 wide, and column 0 takes the spare
    // width.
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

// All the control pointers used here are created in CreateControls, which must run first. Each
// list command can be reached from the toolbar popup, the File menu and the list's context menu,
// so all three are connected to one slot.
void TForm2::ConnectCommands()
{
    for (QAction* item : {add1, Add2, pmi_Add})
        connect(item, &QAction::triggered, this, &TForm2::btn_AddClick);
    connect(btn_Add, &QToolButton::clicked, this, &TForm2::btn_AddClick);
    for (QAction* item : {addFolder1, AddFolder2, pmi_AddFolder})
        connect(item, &QAction::triggered, this, &TForm2::addFolder1Click);
    for (QAction* item : {mi_remove, mmi_Remove, pmi_RemoveItem})
        connect(item, &QAction::triggered, this, &TForm2::btn_RemoveClick);
    connect(btn_Remove, &QToolButton::clicked, this, &TForm2::btn_RemoveClick);
    for (QAction* item : {mi_removeall, mmi_RemoveAll, pmi_RemoveAllItem})
        connect(item, &QAction::triggered, this, &TForm2::mi_removeallClick);
    // The item commands are enabled or disabled just before each menu opens, so they match the
    // current selection.
    connect(skpm_remove, &QMenu::aboutToShow, this, &TForm2::btn_RemoveShowTrackMenu);
    for (QMenu* topLevel : {File1, Help1})
        connect(topLevel, &QMenu::aboutToShow, this, &TForm2::mmb_MainMenuBarMainMenuItemClick);
    connect(pmi_OpenPdfFile, &QAction::triggered, this, &TForm2::pmi_OpenPdfFileClick);
    connect(pmi_OpenPdfFolder, &QAction::triggered, this, &TForm2::pmi_OpenPdfFolderClick);

    // A click on a row loads that file's page choice into the Selected Pages panel.
    connect(sklv_FileList, &QTreeWidget::itemClicked, this, &TForm2::sklv_FileListClick);
    connect(sklv_FileList->header(), &QHeaderView::sectionClicked, this, &TForm2::sklv_FileListColumnClick);
    connect(sklv_FileList, &QWidget::customContextMenuRequested, this, &TForm2::sklv_FileListContextPopup);
    connect(cb_allPages, &QRadioButton::clicked, this, &TForm2::cb_allPagesClick);
    connect(cb_partPages, &QRadioButton::clicked, this, &TForm2::cb_partPagesClick);
    connect(edt_partPages, &QLineEdit::textChanged, this, &TForm2::edt_partPagesChange);
    connect(btn_Browse, &QPushButton::clicked, this, &TForm2::btn_BrowseClick);
    connect(btn_openDir, &QPushButton::clicked, this, &TForm2::btn_openDirClick);
    connect(cb_originalFolder, &QCheckBox::clicked, this, &TForm2::cb_originalFolderClick);
    connect(img_convert, &TConvertImage::clicked, this, &TForm2::img_convertClick);

    connect(ChooseSkin1, &QAction::triggered, this, &TForm2::ChooseSkin1Click);
    connect(mi_IsAlwaysShow, &QAction::triggered, this, &TForm2::mi_IsAlwaysShowClick);
    connect(mi_Exit, &QAction::triggered, this, &TForm2::mi_ExitClick);
    connect(Help2, &QAction::triggered, this, &TForm2::Help2Click);
    connect(HomePage1, &QAction::triggered, this, &TForm2::HomePage1Click);
    connect(submitFeedBack1, &QAction::triggered, this, &TForm2::submitFeedBack1Click);
    connect(About1, &QAction::triggered, this, &TForm2::About1Click);
}
