// The Help menu: web links and the about dialog.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "MessageTable.h"

void MainWindow::showAbout()
{
    AboutDialog dialog(this);
    if (dialog.initialize(programInfo()))
        dialog.exec();
    else
        messageDlg(InvalidDataMsg, MessageKind::Error, QMessageBox::Ok);
}

// A failure names failureAddress, where help can still be found.
void MainWindow::openProgramLink(QString ProgramInfo::*address, QString ProgramInfo::*failureAddress,
                                 bool yesButton) {
    if (!m_programInfo) {
        messageDlg(InvalidDataMsg, MessageKind::Error, QMessageBox::Ok);
        return;
    }
    if (m_urlOpener((*m_programInfo).*address))
        return;
    messageDlg(CanotOpenUrlMsg + (*m_programInfo).*failureAddress, MessageKind::Warning,
               yesButton ? QMessageBox::Yes : QMessageBox::Ok);
}
