/*
 * Builds the Convert group: an editable destination combo box whose items are the recent folders,
 * Browse and Open buttons, the two output choices, and the convert picture spanning all three rows
 * on the right. The three buttons only re-emit their clicks as the panel's signals. Checking "Save
 * in same folder" disables every destination control, including "Keep folder structure", both on a
 * click and when set from code. The recent folders live only as the combo box's items, while its
 * edit text is the destination in use.
 */
#include "ConvertPanel.h"

#include "CharKeyFilter.h"
#include "ConvertButton.h"
#include "FolderHistory.h"
#include "FolderPathInput.h"
#include "NamedObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kRecentFoldersShown = 8;
constexpr int kConvertColumnWidth = 140;

} // namespace

ConvertPanel::ConvertPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Convert"), parent)
    , m_destinationLabel(named(new QLabel(QStringLiteral("Destination Folder:"), this), "lbl_DstFolder"))
    , m_destination(named(new QComboBox(this), "Edit_Dir"))
    , m_browse(named(new QPushButton(QStringLiteral("Browse..."), this), "btn_Browse"))
    , m_open(named(new QPushButton(QStringLiteral("Open"), this), "btn_openDir"))
    , m_sameFolder(named(new QCheckBox(QStringLiteral("Save in same folder"), this), "cb_originalFolder"))
    , m_keepFolders(named(new QCheckBox(QStringLiteral("Keep folder structure"), this), "cb_keepFolders"))
    , m_convert(named(new ConvertButton(this), "img_convert"))
{
    setObjectName(QStringLiteral("gp_convert"));
    m_destination->setEditable(true);
    m_destination->setMaxVisibleItems(kRecentFoldersShown);
    // Typing never adds an item; the list changes only through setRecentFolders and
    // addRecentFolder.
    m_destination->setInsertPolicy(QComboBox::NoInsert);
    m_destination->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    new CharKeyFilter(m_destination->lineEdit(), acceptFolderKey);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_destinationLabel, 0, 0, 1, 3);
    layout->addWidget(m_destination, 1, 0);
    layout->addWidget(m_browse, 1, 1);
    layout->addWidget(m_open, 1, 2);
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_sameFolder);
    choices->addWidget(m_keepFolders);
    choices->addStretch(1);
    layout->addLayout(choices, 2, 0, 1, 3);
    // The picture spans rows 0 to 2 of column 3, whose 140-pixel minimum leaves room around its
    // 120-pixel width. Column 0, the combo box, takes the spare width.
    layout->addWidget(m_convert, 0, 3, 3, 1, Qt::AlignCenter);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(3, kConvertColumnWidth);

    connect(m_browse, &QPushButton::clicked, this, &ConvertPanel::browseClicked);
    connect(m_open, &QPushButton::clicked, this, &ConvertPanel::openClicked);
    connect(m_convert, &ConvertButton::clicked, this, &ConvertPanel::convertClicked);
    // clicked fires on user clicks only, not on setChecked, so setSavesInSameFolder updates the
    // controls itself.
    connect(m_sameFolder, &QCheckBox::clicked, this,
            [this] { setDestinationEnabled(!m_sameFolder->isChecked()); });
}

QString ConvertPanel::destinationFolder() const
{
    return m_destination->currentText();
}

void ConvertPanel::setDestinationFolder(const QString& folder)
{
    m_destination->setEditText(folder);
}

bool ConvertPanel::savesInSameFolder() const
{
    return m_sameFolder->isChecked();
}

void ConvertPanel::setSavesInSameFolder(bool same)
{
    m_sameFolder->setChecked(same);
    setDestinationEnabled(!same);
}

QStringList ConvertPanel::recentFolders() const
{
    QStringList folders;
    for (int index = 0; index < m_destination->count(); ++index)
        folders.append(m_destination->itemText(index));
    return folders;
}

void ConvertPanel::setRecentFolders(const QStringList& folders)
{
    m_destination->clear();
    m_destination->addItems(folders);
}

void ConvertPanel::addRecentFolder(const QString& folder)
{
    if (savesInSameFolder())
        return;
    QStringList history = recentFolders();
    addFolderToHistory(history, folder);
    // Replacing the items changes the edit text, so the typed destination is read before and
    // written back after.
    const QString typed = destinationFolder();
    setRecentFolders(history);
    setDestinationFolder(typed);
}

bool ConvertPanel::keepsFolderStructure() const
{
    return m_keepFolders->isChecked();
}

void ConvertPanel::setKeepsFolderStructure(bool keep)
{
    m_keepFolders->setChecked(keep);
}

void ConvertPanel::setDestinationEnabled(bool enabled)
{
    // Everything but the choice itself and the convert picture.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_destinationLabel, m_destination, m_browse, m_open, m_keepFolders})
        control->setEnabled(enabled);
}
