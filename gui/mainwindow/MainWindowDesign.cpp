// The designed form: the panels in their places and the wiring of their
// signals to the window's commands.
#include "MainWindow.h"

#include "ConvertPanel.h"
#include "FileDropTarget.h"
#include "FileListView.h"
#include "MainWindowCommands.h"
#include "MessageTable.h"
#include "NamedObject.h"
#include "OutputOptionsPanel.h"
#include "PageSelectionPanel.h"
#include "PdfFileAdder.h"
#include "PdfListModel.h"
#include "SkinData.h"
#include "TwinPanelLayout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// resize() below uses expandedTo, so each side takes the larger of the two sizes: 732×552 against
// a 590×560 minimum gives 732×560.
constexpr QSize kDesignClientSize(732, 552);
constexpr QSize kMinimumWindowSize(590, 560);
// Both right-hand panels share this minimum width, so their column never gets narrower than 269
// pixels.
constexpr int kRightPanelWidth = 269;

} // namespace

// Object names such as "Form2" are the keys the language files use to find the texts. The commands
// build their menus and tool bar into the window before the panels exist.
void MainWindow::createControls()
{
    setObjectName(QStringLiteral("Form2"));
    m_skin = new SkinData(this);
    m_commands = new MainWindowCommands(*this);
    m_pageSelection = new PageSelectionPanel(this);
    m_outputOptions = new OutputOptionsPanel(this);
    m_convertPanel = new ConvertPanel(this);
    m_pageSelection->setMinimumWidth(kRightPanelWidth);
    m_outputOptions->setMinimumWidth(kRightPanelWidth);

    auto* central = new QWidget(this);
    auto* panels = new QHBoxLayout;
    panels->setSpacing(10);
    // The file list has stretch 1 and the panel column has none, so extra width goes to the list.
    panels->addWidget(createFileListPanel(), 1);
    panels->addLayout(new TwinPanelLayout(m_pageSelection, m_outputOptions));

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 5, 8, 8);
    layout->setSpacing(9);
    // The row of panels takes extra height, while the convert panel keeps its own height at the
    // bottom.
    layout->addLayout(panels, 1);
    layout->addWidget(m_convertPanel);
    setCentralWidget(central);

    setMinimumSize(kMinimumWindowSize);
    resize(kDesignClientSize.expandedTo(kMinimumWindowSize));
    // The window's centre is placed on the centre of the screen's available area. With no screen,
    // the window stays where it is.
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

QWidget* MainWindow::createFileListPanel()
{
    // The frame, the list and its scroll bars get names so that the language files can address
    // them.
    auto* panel = named(new QFrame(this), "pnl_FileList");
    m_files = new PdfListModel(this);
    m_fileList = named(new FileListView(panel), "sklv_FileList");
    m_fileList->setModel(m_files);
    // The list's own scroll bars keep to its bottom and right edges.
    named(m_fileList->horizontalScrollBar(), "scrlbr_Hbar");
    named(m_fileList->verticalScrollBar(), "scrlbr_VertBar");
    auto* layout = new QVBoxLayout(panel);
    // Zero margins let the list fill its frame.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fileList);
    return panel;
}

// The menu command and the Convert button both reach startConversion, which itself refuses while a
// conversion runs.
void MainWindow::connectControls()
{
    MainWindowCommands* commands = m_commands;
    connect(commands, &MainWindowCommands::addFilesRequested, m_adder, &PdfFileAdder::addFiles);
    connect(commands, &MainWindowCommands::addFolderRequested, m_adder, &PdfFileAdder::addFolder);
    connect(commands, &MainWindowCommands::convertRequested, this, &MainWindow::startConversion);
    // Adding changes the row count, so the Remove commands are re-evaluated once the adder
    // finishes.
    connect(m_adder, &PdfFileAdder::finished, this, &MainWindow::updateRemoveCommands);
    connect(commands, &MainWindowCommands::removeRequested, this, &MainWindow::removeSelected);
    connect(commands, &MainWindowCommands::removeAllRequested, this, &MainWindow::removeAll);
    connect(commands, &MainWindowCommands::selectionMenuAboutToShow, this,
            &MainWindow::updateSelectionCommands);
    connect(commands, &MainWindowCommands::openPdfFileRequested, this, &MainWindow::openSelectedPdf);
    connect(commands, &MainWindowCommands::openPdfFolderRequested, this, &MainWindow::openSelectedPdfFolder);
    connect(commands, &MainWindowCommands::chooseSkinRequested, this, &MainWindow::chooseSkin);
    // Ends the message loop without the close event, so nothing is saved.
    connect(commands, &MainWindowCommands::exitRequested, this, [] { QCoreApplication::exit(0); });
    // Help opens its page and names the support page if that fails. Home page and feedback name
    // the same address they tried, and their warning box has Yes instead of Ok.
    connect(commands, &MainWindowCommands::helpRequested, this,
            [this] { openProgramLink(&ProgramInfo::appHelpURL, &ProgramInfo::appSupportURL, false); });
    connect(commands, &MainWindowCommands::homePageRequested, this,
            [this] { openProgramLink(&ProgramInfo::appPublisherURL, &ProgramInfo::appPublisherURL, true); });
    connect(commands, &MainWindowCommands::feedbackRequested, this,
            [this] { openProgramLink(&ProgramInfo::feedbackURL, &ProgramInfo::feedbackURL, true); });
    connect(commands, &MainWindowCommands::aboutRequested, this, &MainWindow::showAbout);

    // Dropped paths take the same route as the Add items, through the adder.
    new FileDropTarget(m_fileList, [this](const QStringList& paths) { m_adder->addDroppedPaths(paths); });
    // The page panel follows both selection and current-row changes.
    connect(m_fileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::showRowSelection);
    connect(m_fileList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::showRowSelection);
    // A reset drops the selection without a selectionChanged signal.
    connect(m_files, &QAbstractItemModel::modelReset, this, &MainWindow::showRowSelection);
    // Double-click or Enter.
    connect(m_fileList, &FileListView::activated, this, &MainWindow::openRow);
    connect(m_fileList, &QWidget::customContextMenuRequested, this, &MainWindow::showListMenu);
    // The panel is refreshed only when sortByColumn reports that it sorted.
    connect(m_fileList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Sorting rewrites the rows in place: the current row shows another file.
        if (m_files->sortByColumn(column))
            showRowSelection();
    });

    // An edit in the page panel is stored into every selected row, not only the current one.
    connect(m_pageSelection, &PageSelectionPanel::selectionEdited, this, &MainWindow::storeSelection);
    connect(m_pageSelection, &PageSelectionPanel::pageListChosen, this, &MainWindow::applyPageListChoice);
    connect(m_pageSelection, &PageSelectionPanel::pageListRejected, this, &MainWindow::reportRejectedPageList);
    connect(m_convertPanel, &ConvertPanel::browseClicked, this, &MainWindow::browseDestination);
    connect(m_convertPanel, &ConvertPanel::openClicked, this, &MainWindow::openDestinationFolder);
    connect(m_convertPanel, &ConvertPanel::convertClicked, this, &MainWindow::startConversion);
}
