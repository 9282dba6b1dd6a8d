/*
 * Reports the files an adding operation rejected, in a fixed-size dialog whose two-column list
 * shows each path with its reason. fillFileList picks a singular or plural heading from the total
 * count, adds the rows group by group, widens the name column to the longest path and then
 * relabels the dialog. Every text comes from messageOr with an English fallback.
 */
#include "RejectedFilesDialog.h"

#include "MessageTable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize kClientSize(424, 257);
constexpr int kNameColumnWidth = 200;
constexpr int kTypeColumnWidth = 170;

} // namespace

RejectedFilesDialog::RejectedFilesDialog(QWidget *parent)
    : LocalizedDialog(parent), lbl_fileList(new QLabel(this)), btn_Ok(new QPushButton(this)),
      gb_fileList(new QGroupBox(this)), lv1(new ReportListView(gb_fileList))
{
    setObjectName(QStringLiteral("imageExistDlg"));
    setWindowTitle(QStringLiteral("Can't Add These PDFs"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);

    lbl_fileList->setObjectName(QStringLiteral("lbl_fileList"));
    // The plural heading is the default until fillFileList chooses by count; plain text keeps a
    // file name from being read as markup.
    lbl_fileList->setText(messageOr(RejectedManyMsg, QStringLiteral("These PDF files cannot be added to the list.")));
    lbl_fileList->setTextFormat(Qt::PlainText);

    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setHeaderLabels({QStringLiteral("File name"), QStringLiteral("Type")});
    lv1->setRootIsDecorated(false);
    lv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv1->setTextElideMode(Qt::ElideNone);
    lv1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Clicking a header does nothing, so the rows stay in the order they were added.
    lv1->header()->setSectionsClickable(false);
    // The last column is not stretched, so the name column can grow wider than the view and scroll
    // sideways.
    lv1->header()->setStretchLastSection(false);
    lv1->setColumnWidth(0, kNameColumnWidth);
    lv1->setColumnWidth(1, kTypeColumnWidth);
    auto *listLayout = new QVBoxLayout(gb_fileList);
    listLayout->addWidget(lv1);

    btn_Ok->setObjectName(QStringLiteral("btn_Ok"));
    btn_Ok->setText(QStringLiteral("Ok"));
    btn_Ok->setDefault(true);
    connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(btn_Ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl_fileList);
    layout->addWidget(gb_fileList, 1);
    layout->addLayout(buttonRow);
}

void RejectedFilesDialog::fillFileList(const QStringList &existFiles, const QStringList &invalidFiles,
                                  const QStringList &invalidPassword)
{
    // For example one existing file and no others gives the singular heading; two files, or none
    // at all, give the plural one.
    const bool oneFile = existFiles.size() + invalidFiles.size() + invalidPassword.size() == 1;
    lbl_fileList->setText(
        oneFile ? messageOr(RejectedOneMsg, QStringLiteral("This PDF file cannot be added to the list."))
                : messageOr(RejectedManyMsg, QStringLiteral("These PDF files cannot be added to the list.")));
    if (oneFile)
        setWindowTitle(QStringLiteral("Can't Add These PDFs"));
    // Each group uses its own reason text; an empty group adds no rows.
    addRows(existFiles, messageOr(ReasonExistingMsg, QStringLiteral("Existing pdf")));
    addRows(invalidFiles, messageOr(ReasonInvalidPdfMsg, QStringLiteral("Invalid pdf")));
    // The user cancelled the prompt: no password was tried.
    addRows(invalidPassword, messageOr(ReasonNoPasswordMsg, QStringLiteral("No password given")));
    // Long paths stay whole; the horizontal scroll bar reaches their end.
    lv1->resizeColumnToContents(0);
    // resizeColumnToContents can also shrink the column, so it is kept at 200 pixels at least: a
    // longest path of 150 pixels still gets 200, one of 600 gets 600.
    lv1->setColumnWidth(0, std::max(kNameColumnWidth, lv1->columnWidth(0)));
    // Relabelling runs after the rows are filled, so the active language file has the last word on
    // every caption.
    sendLanguageChanged(this);
}

void RejectedFilesDialog::addRows(const QStringList &paths, const QString &type)
{
    // Rows keep the order of the list; a path given twice appears twice.
    for (const QString &path : paths)
        new QTreeWidgetItem(lv1, QStringList{path, type}); // owned by lv1
}
