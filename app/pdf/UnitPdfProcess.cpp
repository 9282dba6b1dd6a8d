/*
 * Probes a PDF with the text-extraction engine for its page count, using a fresh engine for each
 * call. A minimal-mode open first checks for a user password. When there is one, the prompt is
 * asked until an entry opens the document. The document is then opened with those options and its
 * page count is read. Each success appends the options and the file name to parallel lists, which
 * GetPswByFilename reads. The other members are thin wrappers over the utility functions.
 */
#include "UnitPdfProcess.h"

#include "OpenOptions.h"
#include "UnitFileProc.h"
#include "UnitUtility.h"
#include "tet.h"

#include <QFile>

#include <cmath>
#include <memory>
#include <optional>

namespace {

struct EngineDeleter {
    void operator()(TET *tet) const { TET_delete(tet); }
};
// Deleting the handle also releases every document still open on it.
using EngineHandle = std::unique_ptr<TET, EngineDeleter>;

bool opens(TET *tet, const QByteArray &path, const char *options)
{
    // A negative handle from TET_open_document means the open failed.
    return TET_open_document(tet, path.constData(), 0, options) >= 0;
}

// Asks until an entered password opens the document; its open options, or
// nullopt when the user cancelled. An empty entry is asked again.
std::optional<QByteArray> promptUntilOpened(TET *tet, const QByteArray &path, IPasswordPrompt &prompt,
                                            const QString &caption, const QString &promptLine)
{
    // A wrong password does not end the loop. Only a cancel or a successful open returns.
    while (true) {
        const std::optional<QString> entry = prompt.AskPassword(caption, promptLine);
        if (!entry)
            return std::nullopt;
        if (entry->isEmpty())
            continue;
        QByteArray options = PasswordOpenOption(*entry);
        if (opens(tet, path, options.constData()))
            return options;
    }
}

} // namespace

TNVPdfProcess::TNVPdfProcess(IPasswordPrompt &passwordPrompt, MessageLookup messages)
    : FPasswordPrompt(passwordPrompt), FMessages(std::move(messages))
{
}

int TNVPdfProcess::GetPageCount(const QString &Filename)
{
    const EngineHandle tet(TET_new());
    if (!tet)
        return CannotOpen;
    const QByteArray path = ConveRt2UT8(Filename);
    // This first open, in the reduced "requiredmode=minimum" mode, is only used to read the
    // encryption entry before any password is known.
    const int probeDoc = TET_open_document(tet.get(), path.constData(), 0, "requiredmode=minimum");
    if (probeDoc < 0)
        return CannotOpen;

    QByteArray options;
    // A nonzero "encrypt/user" value is what triggers the password prompt. Other documents reopen
    // with no options.
    if (TET_pcos_get_number(tet.get(), probeDoc, "encrypt/user") != 0) {
        const QString caption = FMessages(QStringLiteral("PasswordTitleMsg"));
        const QString promptLine =
            FMessages(QStringLiteral("PasswordContentMsg")) + GetFilenameWithNoExt(Filename) + QStringLiteral(".pdf");
        const std::optional<QByteArray> accepted =
            promptUntilOpened(tet.get(), path, FPasswordPrompt, caption, promptLine);
        if (!accepted)
            return PasswordCancelled;
        options = *accepted;
    }

    const int doc = TET_open_document(tet.get(), path.constData(), 0, options.isEmpty() ? nullptr : options.constData());
    if (doc < 0)
        return CannotOpen;
    const double pages = TET_pcos_get_number(tet.get(), doc, "length:pages");
    TET_close_document(tet.get(), doc);
    // A negative page count from the lookup is treated as a failure to open.
    if (pages < 0)
        return CannotOpen;
    // FPwList and FFileList stay the same length with matching indexes. Probing the same file
    // again appends another pair, and lookups find the first.
    FPwList.append(options);
    FFileList.append(Filename);
    return static_cast<int>(std::lround(pages));
}

QByteArray TNVPdfProcess::GetPswByFilename(const QString &Filename) const
{
    const qsizetype index = FFileList.indexOf(Filename);
    // The index found in FFileList is valid for FPwList because both lists are appended together.
    return index < 0 ? QByteArray() : FPwList.at(index);
}

void TNVPdfProcess::InitstringList()
{
    FPwList.clear();
    FFileList.clear();
}

QString TNVPdfProcess::GetPdfFileSize(qint64 Len)
{
    // Both divisions truncate. For example, 1,048,575 bytes gives 1023 KB and so "1023KB", while
    // 1,572,864 bytes gives 1536 KB, then 1 MB, and so "1MB".
    const qint64 kb = Len / 1024;
    const qint64 mb = kb / 1024;
    return mb > 0 ? QString::number(mb) + QStringLiteral("MB") : QString::number(kb) + QStringLiteral("KB");
}

QByteArray TNVPdfProcess::ConveRt2UT8(const QString &Str)
{
    return Str.toUtf8();
}

QByteArray TNVPdfProcess::ConveRt2ACP(const QString &Str)
{
    return QFile::encodeName(Str);
}

QString TNVPdfProcess::GetFilenameWithNoExt(const QString &Filename)
{
    return ExtractNameNoExt(Filename);
}

void TNVPdfProcess::GetFileListEx(const QString &FilePath, const QString &ExtMask, QStringList &FileList,
                                  const ICancelSource &AddDlg, bool SubDirectory)
{
    ScanFolder(FilePath, ExtMask, FileList, SubDirectory, AddDlg);
}
