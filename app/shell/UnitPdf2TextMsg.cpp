/*
 * Holds global message strings filled from the active language. kMessageTable pairs each language
 * key with the variable that holds its text. LoadMessageTable copies LangText into every variable,
 * and MessageText looks up a text by the same key. The variables stay empty until LoadMessageTable
 * runs, and any key the language lacks gets an empty string.
 */
#include "UnitPdf2TextMsg.h"

#include "UnitLanguageManager.h"

QString DestFolderNotExistMsg;
QString SpecifiedFolderEmptyMsg;
QString SourceFileNotExistMsg;
QString FailtToOpenPDFMsg;
QString PDFFileNotExistMsg;
QString PDFFolderNotExistMsg;
QString PasswordTitleMsg;
QString PasswordContentMsg;
QString CanotOpenUrlMsg;
QString FileListEmptyMsg;
QString ConvertingMsg;
QString TitleMsg;
QString ConvertedMsg;
QString InvalidRangeMsg;
QString InvalidInputNumMsg;
QString InvalidDataMsg;
QString SelectFolderMsg;
QString LoadPDFFileMsg;
QString AccessDeniedMsg;
QString DestFolderNotEACMsg;
QString FailToCreateFolder;

// The array size must equal the number of entries, since slots without an initializer would hold
// null text pointers, which LoadMessageTable dereferences.
const std::array<TMessageTableEntry, 21> kMessageTable{{
    {"DestFolderNotExistMsg", &DestFolderNotExistMsg},
    {"SpecifiedFolderEmptyMsg", &SpecifiedFolderEmptyMsg},
    {"SourceFileNotExistMsg", &SourceFileNotExistMsg},
    {"FailtToOpenPDFMsg", &FailtToOpenPDFMsg},
    {"PDFFileNotExistMsg", &PDFFileNotExistMsg},
    {"PDFFolderNotExistMsg", &PDFFolderNotExistMsg},
    {"PasswordTitleMsg", &PasswordTitleMsg},
    {"PasswordContentMsg", &PasswordContentMsg},
    {"CanotOpenUrlMsg", &CanotOpenUrlMsg},
    {"FileListEmptyMsg", &FileListEmptyMsg},
    {"ConvertingMsg", &ConvertingMsg},
    {"TitleMsg", &TitleMsg},
    {"ConvertedMsg", &ConvertedMsg},
    {"InvalidRangeMsg", &InvalidRangeMsg},
    {"InvalidInputNumMsg", &InvalidInputNumMsg},
    {"InvalidDataMsg", &InvalidDataMsg},
    {"SelectFolderMsg", &SelectFolderMsg},
    {"LoadPDFFileMsg", &LoadPDFFileMsg},
    {"AccessDeniedMsg", &AccessDeniedMsg},
    {"DestFolderNotEACMsg", &DestFolderNotEACMsg},
    {"FailToCreateFolder", &FailToCreateFolder},
}};

void LoadMessageTable(const TLanguageManager& manager)
{
    for (const TMessageTableEntry& entry : kMessageTable)
        *entry.text = manager.LangText(QString::fromLatin1(entry.key), QString());
}

QString MessageText(const QString& key)
{
    for (const TMessageTableEntry& entry : kMessageTable) {
        // Keys match exactly, with letter case; an unknown key gives an empty string.
        if (key == QLatin1String(entry.key))
            return *entry.text;
    }
    return {};
}
