#pragma once

#include "ICancelSource.h"
#include "IPasswordPrompt.h"
#include "ISameNameQuestion.h"
#include "OutputNaming.h"
#include "PageListSyntax.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Looks up a text of the active language by its message key.
using MessageLookup = std::function<QString(const QString &key)>;

// The program's PDF services: probing a PDF for its page count (asking for a
// password when it has one, and remembering the open options for the
// conversion), page lists, output naming and the folder scan.
class TNVPdfProcess {
public:
    // Results of GetPageCount besides a page count.
    static constexpr int CannotOpen = -1;
    static constexpr int PasswordCancelled = -2;

    // The prompt must outlive this object.
    TNVPdfProcess(IPasswordPrompt &passwordPrompt, MessageLookup messages);
    TNVPdfProcess(const TNVPdfProcess &) = delete;
    TNVPdfProcess &operator=(const TNVPdfProcess &) = delete;

    // The page count (0 or more), CannotOpen or PasswordCancelled. Prompts
    // until the password opens the document or the user cancels; on success
    // the open options used are remembered for Filename.
    int GetPageCount(const QString &Filename);

    // The open options remembered first for Filename (exact comparison);
    // empty when there are none or no password was needed.
    QByteArray GetPswByFilename(const QString &Filename) const;

    // Forgets every remembered open option.
    void InitstringList();

    // "<n>MB" from one mebibyte up, otherwise "<n>KB", both truncated.
    static QString GetPdfFileSize(qint64 Len);

    // The text as UTF-8, the form the engine takes file names in.
    static QByteArray ConveRt2UT8(const QString &Str);

    // The text in the locale's file-name encoding, for output paths.
    static QByteArray ConveRt2ACP(const QString &Str);

    static bool CheckPageRange(const QString &Range) { return ::CheckPageRange(Range); }
    static PageArray GetSelectedPages(const QString &Str) { return ::GetSelectedPages(Str); }

    static QString GetFilenameWithNoExt(const QString &Filename);
    static QString GetPathNoFilename(const QString &Filename) { return ::GetPathNoFilename(Filename); }
    static QString RenameFile(const QString &Filename, int Counter) { return ::RenameFile(Filename, Counter); }
    static QString JudgmentAndChFName(const QString &Filename, int Code, int Counter, ISameNameQuestion &Question)
    {
        return ::JudgmentAndChFName(Filename, Code, Counter, Question);
    }

    // Appends the paths under FilePath matching ExtMask ("*.pdf"); the list
    // ends empty when AddDlg reports a cancel during the scan.
    static void GetFileListEx(const QString &FilePath, const QString &ExtMask, QStringList &FileList,
                              const ICancelSource &AddDlg, bool SubDirectory);

private:
    IPasswordPrompt &FPasswordPrompt;
    MessageLookup FMessages;
    QList<QByteArray> FPwList; // open options of each successful probe
    QStringList FFileList;     // the probed path of the same index
};
