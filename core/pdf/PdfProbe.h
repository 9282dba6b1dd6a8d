#pragma once

#include "IPasswordPrompt.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Looks up a text of the active language by its message key.
using MessageLookup = std::function<QString(const QString &key)>;

// Probes PDFs for their page count, asking for a password when one is
// needed, and remembers the open options that worked for the conversion.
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
    // the open options used are remembered for fileName.
    int pageCount(const QString &fileName);

    // Why the last pageCount did not give a page count: the engine's reason
    // (permission denied, damaged, not a PDF) or that a password is needed.
    const QString &failureReason() const { return m_failureReason; }

    // The open options remembered first for fileName (exact comparison);
    // empty when there are none or no password was needed.
    QByteArray openOptionsFor(const QString &fileName) const;

    // Forgets every remembered open option.
    void forgetOpenOptions();

    // "<n.n> MB" from one mebibyte up, otherwise "<n.n> KB".
    static QString fileSizeText(qint64 bytes);

    // The path's bytes as the engine takes them: UTF-8, and any byte of
    // the name that was no UTF-8 as it was (see encodeFileName).
    static QByteArray utf8Path(const QString &path);

    // The same bytes, for output paths.
    static QByteArray localPath(const QString &path);

private:
    IPasswordPrompt &m_passwordPrompt;
    MessageLookup m_messages;
    QList<QByteArray> m_openOptions; // open options of each successful probe
    QStringList m_probedFiles;     // the probed path of the same index
    QString m_failureReason;
};
