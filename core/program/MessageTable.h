#pragma once

#include <QString>

#include <array>

class LanguageManager;

// The program-wide message texts, one per key, filled from the active
// language. There are no built-in texts: until a language fills them, and for
// keys the language lacks, they are empty.
extern QString DestFolderNotExistMsg;
extern QString SpecifiedFolderEmptyMsg;
extern QString SourceFileNotExistMsg;
extern QString FailtToOpenPDFMsg;
extern QString PDFFileNotExistMsg;
extern QString PDFFolderNotExistMsg;
extern QString PasswordTitleMsg;
extern QString PasswordContentMsg;
extern QString CanotOpenUrlMsg;
extern QString FileListEmptyMsg;
extern QString ConvertingMsg;
extern QString TitleMsg;
extern QString ConvertedMsg;
extern QString InvalidRangeMsg;
extern QString InvalidInputNumMsg;
extern QString InvalidDataMsg;
extern QString SelectFolderMsg;
extern QString LoadPDFFileMsg;
extern QString AccessDeniedMsg;
extern QString DestFolderNotEACMsg;
extern QString FailToCreateFolder;
extern QString PageCountMsg;
extern QString WrongPasswordMsg;
extern QString ReasonExistingMsg;
extern QString ReasonInvalidPdfMsg;
extern QString ReasonNoPasswordMsg;
extern QString AllPagesMsg;
extern QString StatusConvertedMsg;
extern QString StatusFailedMsg;
extern QString StatusSkippedMsg;
extern QString StatusCancelledMsg;
extern QString SkippedCountMsg;
extern QString RunCancelledMsg;
extern QString FailedPagesMsg;
extern QString NoTextFoundMsg;
extern QString NoTextLayerMsg;
extern QString NoProgramMsg;
extern QString TextFileNotExistMsg;
extern QString RejectedOneMsg;
extern QString RejectedManyMsg;

struct MessageTableEntry
{
    const char* key;
    QString* text;
};

// The keys in table order; each key is also the language file's identifier.
extern const std::array<MessageTableEntry, 40> kMessageTable;

// Stores the active language's text for every key, in table order.
void loadMessageTable(const LanguageManager& manager);

// The current text of a key; empty for a key the table does not have.
QString messageText(const QString& key);

// text, or fallback while no language has filled it: for words a window
// shows before any language is loaded.
QString messageOr(const QString& text, const QString& fallback);
