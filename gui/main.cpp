#include "ProgramInfo.h"
#include "LanguageManager.h"
#include "MainWindow.h"
#include "ProgramFolders.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kBuiltInProgramName));
    QApplication::setDesktopFileName(QStringLiteral("norvane-pdf2txt"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/norvane-pdf2txt-64.png")));

    const ShellPaths paths = ShellPaths::fromSystem();
    langManager().setProgramFolder(paths.programFolder);

    MainWindow mainWindow(paths);
    // The completion, same-name and rejected-files dialogs are created here,
    // hidden, in that order, once they exist.
    mainWindow.show();
    return QApplication::exec();
}
