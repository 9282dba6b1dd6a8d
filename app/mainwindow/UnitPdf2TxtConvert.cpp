// The main window's side of a conversion: what the controller reads from the
// list and option controls, and the controls it disables while it runs.
#include "UnitPdf2Txt.h"

#include "ConversionController.h"
#include "UnitFileListView.h"
#include "UnitMessageBox.h"
#include "UnitPdfProcess.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QToolBar>

// The convert image's click only forwards to the conversion controller, which then reads the rows
// and options through the methods below.
void TForm2::img_convertClick()
{
    FConversion->img_convertClick();
}

QWidget* TForm2::Window()
{
    return this;
}

// Counts the rows shown in the list view, not the entries of FPDFInfoList; the two agree only
// while every change to one is mirrored in the other.
int TForm2::RowCount() const
{
    return sklv_FileList->topLevelItemCount();
}

// Builds one row per FPDFInfoList node, in list order, with the total page count as decimal text.
// For example, a node with TotalPages 12 gives the text "12".
QList<TConvertRow> TForm2::ConvertRows() const
{
    QList<TConvertRow> rows;
    rows.reserve(FPDFInfoList.size());
    for (const TNVPDFFileInfoNode& node : FPDFInfoList)
        rows.append({node.Path, node.SelectedPages, QString::number(node.TotalPages)});
    return rows;
}

TConvertOptions TForm2::ConvertOptions() const
{
    TConvertOptions options;
    options.SaveInSameFolder = cb_originalFolder->isChecked();
    options.DestFolder = Edit_Dir->currentText();
    options.IsWritePageInfo = cb_writePageInfo->isChecked();
    // Only the second entry of the encoding box means Unicode, so any other index, including -1
    // when nothing is chosen, yields the UTF-8 setting.
    options.IsUnicode = cbb_Encode->currentIndex() == 1;
    return options;
}

QByteArray TForm2::GetPswByFilename(const QString& fileName) const
{
    return FPdfProcess->GetPswByFilename(fileName);
}

void TForm2::SetMainFormControlsEnable(bool Able)
{
    // Disabling these six containers also disables every child control inside them, since Qt keeps
    // a child disabled while its parent is.
    for (QWidget* control : std::initializer_list<QWidget*>{gp_convert, xpnl_SelectPages, mmb_MainMenuBar,
                                                            pnl_FileList, tlbrx_ToolBar, xpnl_option})
        control->setEnabled(Able);
}

QMessageBox::StandardButton TForm2::MessageDlg(const QString& text, TMsgDlgType type,
                                               QMessageBox::StandardButtons buttons)
{
    return MessageBoxObject().MessageDlg(text, type, buttons);
}

void TForm2::SetLastConvertFolder(const QString& folder)
{
    FLastConvertFolder = folder;
}

void TForm2::SetIsAlwaysShow(bool show)
{
    // The flag and the menu check mark are set together so the menu shows the value the controller
    // just chose.
    FIsAlwaysShow = show;
    mi_IsAlwaysShow->setChecked(show);
}
