/*
 * Opens PDFs through the engine's probe to count their pages, asking for a password for as long as
 * the engine says one is required. It remembers the open options that worked for each probed file,
 * so later work can reopen it, and it formats file sizes. pageCount fills the two parallel lists
 * that openOptionsFor reads, and forgetOpenOptions empties both.
 */
#include "PdfProbe.h"

#include "OpenOptions.h"
#include "FolderScan.h"
#include "PathUtils.h"
#include "nvpdf.h"

#include <QFile>

#include <cmath>
#include <optional>

namespace {

// probePdfReport with its reason as text.
int32_t probeWithReason(const QByteArray &path, const char *options, int32_t &pages, QString &reason)
{
    // Zeroed, so the reason reads as empty text when nothing is written into it.
    char text[512] = {};
    const int32_t result = probePdfReport(path.constData(), options, &pages, text, sizeof text);
    reason = QString::fromUtf8(text);
    return result;
}

// Asks until an entered password opens the document; its open options, or
// nullopt when the user cancelled (reason then tells why the last entry
// failed). An empty entry is asked again; after a wrong one the question
// says so.
std::optional<QByteArray> promptUntilOpened(const QByteArray &path, IPasswordPrompt &prompt, const QString &caption,
                                            const QString &promptLine, const QString &wrongLine, QString &reason)
{
    QString question = promptLine;
    while (true) {
        const std::optional<QString> entry = prompt.askPassword(caption, question);
        if (!entry)
            return std::nullopt;
        if (entry->isEmpty())
            continue;
        QByteArray options = passwordOpenOption(*entry);
        int32_t pages = 0;
        // Any result other than password-required ends the asking, including other failures.
        // pageCount then probes again for the pages and the final result.
        if (probeWithReason(path, options.constData(), pages, reason) != NVPDF_PASSWORD_REQUIRED)
            return options;
        question = wrongLine + QLatin1Char('\n') + promptLine;
    }
}

} // namespace

PdfProbe::PdfProbe(IPasswordPrompt &passwordPrompt, MessageLookup messages)
    : m_passwordPrompt(passwordPrompt), m_messages(std::move(messages))
{
}

int PdfProbe::pageCount(const QString &fileName)
{
    const QByteArray path = utf8Path(fileName);
    int32_t pages = 0;
    // The first probe goes without options, so a document that needs no password keeps empty
    // options.
    int32_t result = probeWithReason(path, nullptr, pages, m_failureReason);
    QByteArray options;
    if (result == NVPDF_PASSWORD_REQUIRED) {
        const QString caption = m_messages(QStringLiteral("PasswordTitleMsg"));
        const QString promptLine =
            m_messages(QStringLiteral("PasswordContentMsg")) + extractNameNoExt(fileName) + QStringLiteral(".pdf");
        const std::optional<QByteArray> accepted =
            promptUntilOpened(path, m_passwordPrompt, caption, promptLine,
                              m_messages(QStringLiteral("WrongPasswordMsg")), m_failureReason);
        if (!accepted)
            return PasswordCancelled;
        options = *accepted;
        // promptUntilOpened keeps no page count, so the accepted options are probed once more.
        result = probeWithReason(path, options.constData(), pages, m_failureReason);
    }
    if (result != NVPDF_OK)
        return CannotOpen;
    // The two lists share indexes. A file probed twice is stored twice, and openOptionsFor finds
    // its first entry.
    m_openOptions.append(options);
    m_probedFiles.append(fileName);
    return pages;
}

QByteArray PdfProbe::openOptionsFor(const QString &fileName) const
{
    const qsizetype index = m_probedFiles.indexOf(fileName);
    // An unknown file gets empty options, the same as one that needed no password.
    return index < 0 ? QByteArray() : m_openOptions.at(index);
}

void PdfProbe::forgetOpenOptions()
{
    m_openOptions.clear();
    m_probedFiles.clear();
}

QString PdfProbe::fileSizeText(qint64 bytes)
{
    constexpr double kKilo = 1024.0;
    // Example: 1048575 bytes are 1023.999 KB, which rounds to 10240 tenths, so the text is "1.0
    // MB" rather than "1024.0 KB".
    const double kb = bytes / kKilo;
    // Kilobytes that would round up to 1024.0 are shown as megabytes.
    return std::round(kb * 10) >= kKilo * 10 ? QString::number(kb / kKilo, 'f', 1) + QStringLiteral(" MB")
                                            : QString::number(kb, 'f', 1) + QStringLiteral(" KB");
}

QByteArray PdfProbe::utf8Path(const QString &path)
{
    return encodeFileName(path);
}

QByteArray PdfProbe::localPath(const QString &path)
{
    // Gives the same bytes as utf8Path, since both go through encodeFileName.
    return encodeFileName(path);
}
