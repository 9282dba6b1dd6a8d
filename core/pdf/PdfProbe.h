#pragma once

#include "ICancelSource.h"
#include "IPasswordPrompt.h"
#include "ISameNameQuestion.h"
#include "OutputNaming.h"
#include "PageList.h"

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
class PdfProbe {
public:
    // Results of pageCount besides a page count.
    static constexpr int CannotOpen = -1;
    static constexpr int PasswordCancelled = -2;

    // The prompt must outlive this object.
    PdfProbe(IPasswordPrompt &passwordPrompt, MessageLookup messages);
    PdfProbe(const PdfProbe &) = delete;
    PdfProbe &operator=(const PdfProbe &) = delete;

    // The page count (0 or more), CannotOpen or PasswordCancelled. Prompts
    // until the password opens the document or the user cancels; on success
    // the open options used are remembered for Filename.
    int pageCount(const QString &Filename);

    // The open options remembered first for Filename (exact comparison);
    // empty when there are none or no password was needed.
    QByteArray openOptionsFor(const QString &Filename) const;

    // Forgets every remembered open option.
    void forgetOpenOptions();

    // "<n>MB" from one mebibyte up, otherwise "<n>KB", both truncated.
    static QString fileSizeText(qint64 Len);

    // The text as UTF-8, the form the engine takes file names in.
    static QByteArray utf8Path(const QString &Str);

    // The text in the locale's file-name encoding, for output paths.
    static QByteArray localPath(const QString &Str);

    static bool isPageList(const QString &Range) { return ::isPageList(Range); }
    static PageArray parsePageList(const QString &Str) { return ::parsePageList(Str); }

    static QString nameWithoutExtension(const QString &Filename);
    static QString folderOfPath(const QString &Filename) { return ::folderOfPath(Filename); }
    static QString numberedName(const QString &Filename, int Counter) { return ::numberedName(Filename, Counter); }
    static QString nameForAnswer(const QString &Filename, int code, int Counter, ISameNameQuestion &Question)
    {
        return ::nameForAnswer(Filename, code, Counter, Question);
    }

    // Appends the paths under FilePath matching extMask ("*.pdf"); the list
    // ends empty when AddDlg reports a cancel during the scan.
    static void findFiles(const QString &FilePath, const QString &extMask, QStringList &FileList,
                              const ICancelSource &AddDlg, bool SubDirectory);

private:
    IPasswordPrompt &m_passwordPrompt;
    MessageLookup m_messages;
    QList<QByteArray> m_openOptions; // open options of each successful probe
    QStringList m_probedFiles;     // the probed path of the same index
};
