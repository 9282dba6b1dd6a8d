// The page selection of the selected file and the batch's output options in
// the main window.
#include "MainWindow.h"

#include "FileListRules.h"
#include "FolderPathInput.h"
#include "PageSelection.h"
#include "FileListView.h"
#include "FolderHistory.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "FolderPickerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void MainWindow::sklv_FileListClick(QTreeWidgetItem* /*item*/)
{
    const int index = getSelectedIndex();
    if (index < 0)
        return;
    const QString selection = m_entries.at(index).selectedPages;
    if (selection == allPagesMarker()) {
        checkRadioButton(cb_allPages, &MainWindow::cb_allPagesClick);
    } else {
        checkRadioButton(cb_partPages, &MainWindow::cb_partPagesClick);
        edt_partPages->setText(selection);
    }
}

// Checking a radio button from code runs its handler as a click would; the
// one the group unchecks runs nothing.
void MainWindow::checkRadioButton(QRadioButton* button, void (MainWindow::*handler)())
{
    if (button->isChecked())
        return;
    button->setChecked(true);
    (this->*handler)();
}

void MainWindow::cb_allPagesClick()
{
    updateSettingUI();
    updateSelectedPage();
    if (edt_partPages->text().isEmpty())
        edt_partPages->setText(defaultPageList());
}

void MainWindow::cb_partPagesClick()
{
    updateSettingUI();
    const int index = getSelectedIndex();
    if (index < 0)
        return;
    const QString selection = m_entries.at(index).selectedPages;
    if (selection != allPagesMarker())
        edt_partPages->setText(selection);
    else
        updateSelectedPage(); // the file starts with the page list shown in the edit
}

void MainWindow::edt_partPagesChange()
{
    updateSelectedPage();
}

void MainWindow::updateSelectedPage()
{
    const int index = getSelectedIndex();
    if (index < 0)
        return;
    const QString selection = cb_allPages->isChecked() ? allPagesMarker() : edt_partPages->text();
    m_entries[index].selectedPages = selection;
    sklv_FileList->topLevelItem(index)->setText(3, selection);
}

void MainWindow::edt_partPagesExit()
{
    const PageListExit checked = pageListOnExit(edt_partPages->text());
    if (checked.rejected)
        messageBoxObject().messageDlg(InvalidRangeMsg, MessageKind::Error, QMessageBox::Ok);
    edt_partPages->setText(checked.text);
}

void MainWindow::updateSettingUI()
{
    const bool able = pageListEditEnabled(cb_allPages->isChecked(), cb_partPages->isEnabled());
    edt_partPages->setEnabled(able);
    lbl_samples->setEnabled(able);
}

void MainWindow::setSettingControlEnable(bool able)
{
    cb_allPages->setEnabled(able);
    cb_partPages->setEnabled(able);
    updateSettingUI();
}

void MainWindow::sklv_FileListMouseMove()
{
    setSettingControlEnable(getSelectedIndex() >= 0);
}

void MainWindow::checkPageRangeIsAvailable()
{
    if (edt_partPages->text().isEmpty())
        edt_partPages->setText(defaultPageList());
    if (fillEmptySelections(m_entries))
        updateListItems();
}

bool MainWindow::isPageList()
{
    return allSelectionsValid(m_entries);
}

void MainWindow::addMRUItem(const QString& folder)
{
    if (cb_originalFolder->isChecked())
        return;
    QStringList history;
    for (int index = 0; index < Edit_Dir->count(); ++index)
        history.append(Edit_Dir->itemText(index));
    addFolderToHistory(history, folder);
    const QString text = Edit_Dir->currentText();
    Edit_Dir->clear();
    Edit_Dir->addItems(history);
    Edit_Dir->setEditText(text);
}

void MainWindow::btn_BrowseClick()
{
    QString folder = browseStartFolder(Edit_Dir->currentText(), m_lastConvertFolder);
    bool traverse = false;
    if (selectFolder(this, folder, traverse, SelectFolderMsg, ShowNewFolder | ShowOk | ShowCancel))
        Edit_Dir->setEditText(folder);
}

void MainWindow::btn_openDirClick()
{
    const QString folder = Edit_Dir->currentText();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        messageBoxObject().messageDlg(DestFolderNotExistMsg, MessageKind::Error, QMessageBox::Ok);
    else
        m_urlOpener(folder);
}

void MainWindow::cb_originalFolderClick()
{
    setDstFolderControlEnable(!cb_originalFolder->isChecked());
}

void MainWindow::setDstFolderControlEnable(bool able)
{
    for (QWidget* control : {static_cast<QWidget*>(lbl_DstFolder), static_cast<QWidget*>(Edit_Dir),
                             static_cast<QWidget*>(btn_Browse), static_cast<QWidget*>(btn_openDir)})
        control->setEnabled(able);
}
