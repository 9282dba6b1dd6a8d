#include "UnitDataRecord.h"
#include "UnitLanguageManager.h"
#include "UnitPdf2Txt.h"
#include "UnitProgramFolders.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kBuiltInProgramName));
    QApplication::setDesktopFileName(QStringLiteral("norvane-pdf2txt"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/norvane-pdf2txt-64.png")));

    const TShellPaths paths = TShellPaths::FromSystem();
    LangManager().SetProgramFolder(paths.programFolder);

    TForm2 Form2(paths);
    // The completion, same-name and rejected-files dialogs are created here,
    // hidden, in that order, once they exist.
    Form2.show();
    return QApplication::exec();
}
