// The Help menu: web links and the about dialog.
#include "AboutDialog.h"
#include "MessageBox.h"
#include "MessageTable.h"
#include "MainWindow.h"

void MainWindow::aboutClicked()
{
    AboutDialog dialog(this);
    if (dialog.initialize(programInfo()))
        dialog.exec();
    else
        messageBoxObject().messageDlg(InvalidDataMsg, MessageKind::Error, QMessageBox::Ok);
}

void MainWindow::openWebLink(const QString& address, const QString& failureAddress, bool yesButton)
{
    if (m_urlOpener(address))
        return;
    messageBoxObject().messageDlg(CanotOpenUrlMsg + failureAddress, MessageKind::Warning,
                                  yesButton ? QMessageBox::Yes : QMessageBox::Ok);
}

void MainWindow::helpClicked()
{
    if (!m_programInfo) {
        messageBoxObject().messageDlg(InvalidDataMsg, MessageKind::Error, QMessageBox::Ok);
        return;
    }
    // A failure names the support address, where help can still be found.
    openWebLink(m_programInfo->appHelpURL, m_programInfo->appSupportURL, false);
}

void MainWindow::homePageClicked()
{
    if (!m_programInfo) {
        messageBoxObject().messageDlg(InvalidDataMsg, MessageKind::Error, QMessageBox::Ok);
        return;
    }
    openWebLink(m_programInfo->appPublisherURL, m_programInfo->appPublisherURL, true);
}

void MainWindow::feedbackClicked()
{
    if (!m_programInfo) {
        messageBoxObject().messageDlg(InvalidDataMsg, MessageKind::Error, QMessageBox::Ok);
        return;
    }
    openWebLink(m_programInfo->feedbackURL, m_programInfo->feedbackURL, true);
}
