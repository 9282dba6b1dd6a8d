// The page selection of the selected file and the batch's output options in
// the main window.
#include "UnitPdf2Txt.h"

#include "FileListRules.h"
#include "FolderPathInput.h"
#include "PageSelection.h"
#include "UnitFileListView.h"
#include "UnitFolderHistory.h"
#include "UnitMessageBox.h"
#include "UnitPdf2TextMsg.h"
#include "UnitSelectFolderDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// A stored selection equal to AllPagesMarker checks All Pages; any other selection checks Page and
// shows its text in the edit.
void TForm2::sklv_FileListClick(QTreeWidgetItem* /*item*/)
{
    const int index = GetSelectedIndex();
    if (index < 0)
        return;
    const QString selection = FPDFInfoList.at(index).SelectedPages;
    if (selection == AllPagesMarker()) {
        CheckRadioButton(cb_allPages, &TForm2::cb_allPagesClick);
    } else {
        CheckRadioButton(cb_partPages, &TForm2::cb_partPagesClick);
        edt_partPages->setText(selection);
    }
}

// Checking a radio button from code runs its handler as a click would; the
// one the group unchecks runs nothing.
void TForm2::CheckRadioButton(QRadioButton* button, void (TForm2::*handler)())
{
    // Returning on an already checked button keeps its handler from running again, because nothing
    // changes.
    if (button->isChecked())
        return;
    button->setChecked(true);
    (this->*handler)();
}

void TForm2::cb_allPagesClick()
{
    UpdateSettingUI();
    UpdateSelectedPage();
    // After storing the all-pages marker, the edit gets DefaultPageList if it is empty, so a later
    // switch to Page has a list to start from.
    if (edt_partPages->text().isEmpty())
        edt_partPages->setText(DefaultPageList());
}

void TForm2::cb_partPagesClick()
{
    UpdateSettingUI();
    const int index = GetSelectedIndex();
    if (index < 0)
        return;
    const QString selection = FPDFInfoList.at(index).SelectedPages;
    if (selection != AllPagesMarker())
        edt_partPages->setText(selection);
    else
        UpdateSelectedPage(); // the file starts with the page list shown in the edit
}

void TForm2::edt_partPagesChange()
{
    UpdateSelectedPage();
}

void TForm2::UpdateSelectedPage()
{
    const int index = GetSelectedIndex();
    if (index < 0)
        return;
    // The selected row stores either the all-pages marker or the edit text, and column 3 of its
    // view row shows the same value.
    const QString selection = cb_allPages->isChecked() ? AllPagesMarker() : edt_partPages->text();
    FPDFInfoList[index].SelectedPages = selection;
    sklv_FileList->topLevelItem(index)->setText(3, selection);
}

void TForm2::edt_partPagesExit()
{
    // PageListOnExit returns the text to keep and whether the input was rejected; the edit takes
    // that text in both cases.
    const TPageListExit checked = PageListOnExit(edt_partPages->text());
    if (checked.rejected)
        MessageBoxObject().MessageDlg(InvalidRangeMsg, TMsgDlgType::mtError, QMessageBox::Ok);
    edt_partPages->setText(checked.text);
}

void TForm2::UpdateSettingUI()
{
    // Whether the edit and its sample label are usable depends on the All Pages choice and on
    // whether the radio buttons are enabled.
    const bool able = PageListEditEnabled(cb_allPages->isChecked(), cb_partPages->isEnabled());
    edt_partPages->setEnabled(able);
    lbl_samples->setEnabled(able);
}

void TForm2::SetSettingControlEnable(bool able)
{
    cb_allPages->setEnabled(able);
    cb_partPages->setEnabled(able);
    UpdateSettingUI();
}

void TForm2::sklv_FileListMouseMove()
{
    // Moving the mouse over the list re-enables the page controls whenever a row is selected, and
    // disables them when none is.
    SetSettingControlEnable(GetSelectedIndex() >= 0);
}

void TForm2::CheckPageRangeIsAvailable()
{
    if (edt_partPages->text().isEmpty())
        edt_partPages->setText(DefaultPageList());
    // Empty selections are filled in the data, and the view is refreshed only when
    // FillEmptySelections reports a change.
    if (FillEmptySelections(FPDFInfoList))
        UpdateListItems();
}

bool TForm2::CheckPageRange()
{
    return AllSelectionsValid(FPDFInfoList);
}

void TForm2::AddMRUItem(const QString& folder)
{
    // No history entry is added while output goes to each file's own folder.
    if (cb_originalFolder->isChecked())
        return;
    QStringList history;
    for (int index = 0; index < Edit_Dir->count(); ++index)
        history.append(Edit_Dir->itemText(index));
    AddFolderToHistory(history, folder);
    // Clearing the box would also clear the typed text, so that text is saved here and put back
    // afterwards.
    const QString text = Edit_Dir->currentText();
    Edit_Dir->clear();
    Edit_Dir->addItems(history);
    Edit_Dir->setEditText(text);
}

void TForm2::btn_BrowseClick()
{
    QString folder = BrowseStartFolder(Edit_Dir->currentText(), FLastConvertFolder);
    bool traverse = false;
    // The traverse flag is not used afterwards; the folder box changes only when the dialog is
    // confirmed.
    if (SelectFolder(this, folder, traverse, SelectFolderMsg, ShowNewFolder | ShowOk | ShowCancel))
        Edit_Dir->setEditText(folder);
}

void TForm2::btn_openDirClick()
{
    const QString folder = Edit_Dir->currentText();
    // An empty path or a path that is not a folder gives an error instead of an open.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        MessageBoxObject().MessageDlg(DestFolderNotExistMsg, TMsgDlgType::mtError, QMessageBox::Ok);
    else
        FUrlOpener(folder);
}

void TForm2::cb_originalFolderClick()
{
    SetDstFolderControlEnable(!cb_originalFolder->isChecked());
}

void TForm2::SetDstFolderControlEnable(bool able)
{
    for (QWidget* control : {static_cast<QWidget*>(lbl_DstFolder), static_cast<QWidget*>(Edit_Dir),
                             static_cast<QWidget*>(btn_Browse), static_cast<QWidget*>(btn_openDir)})
        control->setEnabled(able);
}
