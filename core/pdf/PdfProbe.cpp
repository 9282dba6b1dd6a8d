#include "PdfProbe.h"

#include "OpenOptions.h"
#include "FolderScan.h"
#include "PathUtils.h"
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
    return TET_open_document(tet, path.constData(), 0, options) >= 0;
}

// Asks until an entered password opens the document; its open options, or
// nullopt when the user cancelled. An empty entry is asked again.
std::optional<QByteArray> promptUntilOpened(TET *tet, const QByteArray &path, IPasswordPrompt &prompt,
                                            const QString &caption, const QString &promptLine)
{
    while (true) {
        const std::optional<QString> entry = prompt.askPassword(caption, promptLine);
        if (!entry)
            return std::nullopt;
        if (entry->isEmpty())
            continue;
        QByteArray options = passwordOpenOption(*entry);
        if (opens(tet, path, options.constData()))
            return options;
    }
}

} // namespace

PdfProbe::PdfProbe(IPasswordPrompt &passwordPrompt, MessageLookup messages)
    : m_passwordPrompt(passwordPrompt), m_messages(std::move(messages))
{
}

int PdfProbe::pageCount(const QString &Filename)
{
    const EngineHandle tet(TET_new());
    if (!tet)
        return CannotOpen;
    const QByteArray path = utf8Path(Filename);
    const int probeDoc = TET_open_document(tet.get(), path.constData(), 0, "requiredmode=minimum");
    if (probeDoc < 0)
        return CannotOpen;

    QByteArray options;
    if (TET_pcos_get_number(tet.get(), probeDoc, "encrypt/user") != 0) {
        const QString caption = m_messages(QStringLiteral("PasswordTitleMsg"));
        const QString promptLine =
            m_messages(QStringLiteral("PasswordContentMsg")) + nameWithoutExtension(Filename) + QStringLiteral(".pdf");
        const std::optional<QByteArray> accepted =
            promptUntilOpened(tet.get(), path, m_passwordPrompt, caption, promptLine);
        if (!accepted)
            return PasswordCancelled;
        options = *accepted;
    }

    const int doc = TET_open_document(tet.get(), path.constData(), 0, options.isEmpty() ? nullptr : options.constData());
    if (doc < 0)
        return CannotOpen;
    const double pages = TET_pcos_get_number(tet.get(), doc, "length:pages");
    TET_close_document(tet.get(), doc);
    if (pages < 0)
        return CannotOpen;
    m_openOptions.append(options);
    m_probedFiles.append(Filename);
    return static_cast<int>(std::lround(pages));
}

QByteArray PdfProbe::openOptionsFor(const QString &Filename) const
{
    const qsizetype index = m_probedFiles.indexOf(Filename);
    return index < 0 ? QByteArray() : m_openOptions.at(index);
}

void PdfProbe::forgetOpenOptions()
{
    m_openOptions.clear();
    m_probedFiles.clear();
}

QString PdfProbe::fileSizeText(qint64 Len)
{
    const qint64 kb = Len / 1024;
    const qint64 mb = kb / 1024;
    return mb > 0 ? QString::number(mb) + QStringLiteral("MB") : QString::number(kb) + QStringLiteral("KB");
}

QByteArray PdfProbe::utf8Path(const QString &Str)
{
    return Str.toUtf8();
}

QByteArray PdfProbe::localPath(const QString &Str)
{
    return QFile::encodeName(Str);
}

QString PdfProbe::nameWithoutExtension(const QString &Filename)
{
    return extractNameNoExt(Filename);
}

void PdfProbe::findFiles(const QString &FilePath, const QString &extMask, QStringList &FileList,
                                  const ICancelSource &AddDlg, bool SubDirectory)
{
    scanFolder(FilePath, extMask, FileList, SubDirectory, AddDlg);
}
