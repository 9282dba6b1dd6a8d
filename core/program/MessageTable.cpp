/*
 * Defines the program-wide message strings and a table pairing each with its language file key.
 * loadMessageTable refills every string from the language manager after a language is set, and
 * messageText looks a string up by key; both walk the table linearly.
 */
#include "MessageTable.h"

#include "LanguageManager.h"

// These definitions are kept in step with the extern declarations and the table below; a string
// not listed in the table is never filled.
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
QString PageCountMsg;
QString WrongPasswordMsg;
QString ReasonExistingMsg;
QString ReasonInvalidPdfMsg;
QString ReasonNoPasswordMsg;
QString AllPagesMsg;
QString StatusConvertedMsg;
QString StatusFailedMsg;
QString StatusSkippedMsg;
QString StatusCancelledMsg;
QString SkippedCountMsg;
QString RunCancelledMsg;
QString FailedPagesMsg;
QString NoTextFoundMsg;
QString NoTextLayerMsg;
QString NoProgramMsg;
QString TextFileNotExistMsg;
QString RejectedOneMsg;
QString RejectedManyMsg;

// The 40 in the array type has to equal the number of entries: extra entries fail to compile, and
// missing ones leave null pointers that loadMessageTable would dereference.
const std::array<MessageTableEntry, 40> kMessageTable{{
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
    {"PageCountMsg", &PageCountMsg},
    {"WrongPasswordMsg", &WrongPasswordMsg},
    {"ReasonExistingMsg", &ReasonExistingMsg},
    {"ReasonInvalidPdfMsg", &ReasonInvalidPdfMsg},
    {"ReasonNoPasswordMsg", &ReasonNoPasswordMsg},
    {"AllPagesMsg", &AllPagesMsg},
    {"StatusConvertedMsg", &StatusConvertedMsg},
    {"StatusFailedMsg", &StatusFailedMsg},
    {"StatusSkippedMsg", &StatusSkippedMsg},
    {"StatusCancelledMsg", &StatusCancelledMsg},
    {"SkippedCountMsg", &SkippedCountMsg},
    {"RunCancelledMsg", &RunCancelledMsg},
    {"FailedPagesMsg", &FailedPagesMsg},
    {"NoTextFoundMsg", &NoTextFoundMsg},
    {"NoTextLayerMsg", &NoTextLayerMsg},
    {"NoProgramMsg", &NoProgramMsg},
    {"TextFileNotExistMsg", &TextFileNotExistMsg},
    {"RejectedOneMsg", &RejectedOneMsg},
    {"RejectedManyMsg", &RejectedManyMsg},
}};

void loadMessageTable(const LanguageManager& manager)
{
    for (const MessageTableEntry& entry : kMessageTable)
        *entry.text = manager.langText(QString::fromLatin1(entry.key), QString());
}

QString messageText(const QString& key)
{
    for (const MessageTableEntry& entry : kMessageTable) {
        // Exact, case-sensitive comparison; the first matching entry wins.
        if (key == QLatin1String(entry.key))
            return *entry.text;
    }
    return {};
}

QString messageOr(const QString& text, const QString& fallback)
{
    // Only an empty text falls back; a text of blanks is returned as is.
    return text.isEmpty() ? fallback : text;
}
