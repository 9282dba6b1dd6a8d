// The Help menu: web links and the about dialog.
#include "UnitAboutDlg.h"
#include "UnitMessageBox.h"
#include "UnitPdf2TextMsg.h"
#include "UnitPdf2Txt.h"

void TForm2::About1Click()
{
    TFormAboutDlg dialog(this);
    // The about dialog opens only when it accepts the program information; otherwise an
    // invalid-data error is shown.
    if (dialog.Initialize(ProgramInfo()))
        dialog.exec();
    else
        MessageBoxObject().MessageDlg(InvalidDataMsg, TMsgDlgType::mtError, QMessageBox::Ok);
}

// Opens the address; on failure, the warning adds failureAddress to the message, and yesButton
// picks between a Yes and an Ok button.
void TForm2::OpenWebLink(const QString& address, const QString& failureAddress, bool yesButton)
{
    if (FUrlOpener(address))
        return;
    MessageBoxObject().MessageDlg(CanotOpenUrlMsg + failureAddress, TMsgDlgType::mtWarning,
                                  yesButton ? QMessageBox::Yes : QMessageBox::Ok);
}

void TForm2::Help2Click()
{
    if (!FProgramInfo) {
        MessageBoxObject().MessageDlg(InvalidDataMsg, TMsgDlgType::mtError, QMessageBox::Ok);
        return;
    }
    // A failure names the support address, where help can still be found.
    OpenWebLink(FProgramInfo->appHelpURL, FProgramInfo->appSupportURL, false);
}

void TForm2::HomePage1Click()
{
    if (!FProgramInfo) {
        MessageBoxObject().MessageDlg(InvalidDataMsg, TMsgDlgType::mtError, QMessageBox::Ok);
        return;
    }
    // Here the same address is both opened and shown in the failure warning.
    OpenWebLink(FProgramInfo->appPublisherURL, FProgramInfo->appPublisherURL, true);
}

void TForm2::submitFeedBack1Click()
{
    if (!FProgramInfo) {
        MessageBoxObject().MessageDlg(InvalidDataMsg, TMsgDlgType::mtError, QMessageBox::Ok);
        return;
    }
    OpenWebLink(FProgramInfo->feedbackURL, FProgramInfo->feedbackURL, true);
}
