// The main window's side of a conversion: what the controller reads from the
// list and option controls, and the controls it disables while it runs.
#include "MainWindow.h"

#include "ConversionController.h"
#include "FileListView.h"
#include "MessageBox.h"
#include "PdfProbe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QToolBar>

void MainWindow::convertClicked()
{
    m_conversion->convertClicked();
}

QWidget* MainWindow::dialogParent()
{
    return this;
}

int MainWindow::rowCount() const
{
    return sklv_FileList->topLevelItemCount();
}

QList<ConvertRow> MainWindow::convertRows() const
{
    QList<ConvertRow> rows;
    rows.reserve(m_entries.size());
    for (const PdfEntry& node : m_entries)
        rows.append({node.path, node.selectedPages, QString::number(node.totalPages)});
    return rows;
}

ConvertOptions MainWindow::convertOptions() const
{
    ConvertOptions options;
    options.saveInSameFolder = cb_originalFolder->isChecked();
    options.destFolder = Edit_Dir->currentText();
    options.pageMarkers = cb_writePageInfo->isChecked();
    options.utf16 = cbb_Encode->currentIndex() == 1;
    return options;
}

QByteArray MainWindow::openOptionsFor(const QString& fileName) const
{
    return m_pdfProcess->openOptionsFor(fileName);
}

void MainWindow::setMainFormControlsEnable(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{gp_convert, xpnl_SelectPages, mmb_MainMenuBar,
                                                            pnl_FileList, tlbrx_ToolBar, xpnl_option})
        control->setEnabled(enabled);
}

QMessageBox::StandardButton MainWindow::messageDlg(const QString& text, MessageKind type,
                                               QMessageBox::StandardButtons buttons)
{
    return messageBoxObject().messageDlg(text, type, buttons);
}

void MainWindow::setLastConvertFolder(const QString& folder)
{
    m_lastConvertFolder = folder;
}

void MainWindow::setShowCompletion(bool show)
{
    m_showCompletion = show;
    mi_IsAlwaysShow->setChecked(show);
}
