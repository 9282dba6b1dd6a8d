/*
 * Removes leftover temporary text files once children have ended abnormally. note records, under a
 * mutex, the output folder and run span of each such child. removeLeftovers lists every noted
 * folder and unlinks the entries that match the temporary-file name, are regular files, were last
 * changed within a span, and are open in no process found under /proc. It then forgets all spans.
 */
#include "StalePartFiles.h"

#include <QRegularExpression>
#include <QSet>

#include <utility>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name getText gives its temporary file: ".nvpdf-", 16 hex digits, ".part".
const QRegularExpression kPartName(QStringLiteral("^\\.nvpdf-[0-9a-f]{16}\\.part$"));

// Splits at the last slash: "out/a.txt" gives "out", "/a.txt" gives "/" and "a.txt" gives ".".
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray childPath(const QByteArray &folder, const char *name)
{
    return folder + '/' + name;
}

// Entries of a folder as full paths; none when it cannot be read.
QList<QByteArray> entriesOf(const QByteArray &folder)
{
    QList<QByteArray> entries;
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return entries;
    // "." and ".." are kept too; the name test drops them in the sweep.
    while (const dirent *entry = ::readdir(listing))
        entries.append(childPath(folder, entry->d_name));
    ::closedir(listing);
    return entries;
}

using FileKey = std::pair<quint64, quint64>;

// Device and inode are the same for every path or descriptor that reaches one file.
FileKey fileKey(const struct stat &status)
{
    return {status.st_dev, status.st_ino};
}

// Every file open in a process this user may look into.
QSet<FileKey> openFiles()
{
    QSet<FileKey> open;
    for (const QByteArray &process : entriesOf("/proc")) {
        for (const QByteArray &descriptor : entriesOf(process + "/fd")) {
            struct stat status = {};
            // stat follows the descriptor link to the file itself, so its key matches the one
            // lstat gives for the folder entry.
            if (::stat(descriptor.constData(), &status) == 0 && S_ISREG(status.st_mode))
                open.insert(fileKey(status));
        }
    }
    return open;
}

bool isPartName(const QByteArray &path)
{
    // Only the last component is tested; Latin-1 maps each byte to one character, so names that
    // are not UTF-8 are still compared byte for byte.
    return kPartName.match(QString::fromLatin1(path.mid(path.lastIndexOf('/') + 1))).hasMatch();
}

std::chrono::system_clock::time_point changeTime(const struct stat &status)
{
    return std::chrono::system_clock::time_point(std::chrono::seconds(status.st_mtim.tv_sec)
                                                 + std::chrono::nanoseconds(status.st_mtim.tv_nsec));
}

} // namespace

void StalePartFiles::note(const QByteArray &outputPath, Time started, Time ended)
{
    const std::lock_guard lock(m_mutex);
    // Only the folder is kept, because the temporary file's own name is unknown here.
    m_spans.append({folderOf(outputPath), started, ended});
}

int StalePartFiles::removeLeftovers()
{
    const std::lock_guard lock(m_mutex);
    if (m_spans.isEmpty())
        return 0;
    const QSet<FileKey> open = openFiles();
    int removed = 0;
    for (const Span &span : m_spans) {
        for (const QByteArray &path : entriesOf(span.folder)) {
            struct stat status = {};
            // lstat, not stat: a link with a temporary-file name is neither followed nor removed.
            if (!isPartName(path) || ::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
                continue;
            // For a span from 10.4 s to 12.0 s, files changed from 9.4 s to 13.0 s qualify; one
            // changed at 9.0 s stays.
            const auto changed = changeTime(status);
            // Time stamps may be coarser than the clock: a second of slack.
            if (changed < span.started - std::chrono::seconds(1) || changed > span.ended + std::chrono::seconds(1)
                || open.contains(fileKey(status)))
                continue;
            if (::unlink(path.constData()) == 0)
                ++removed;
        }
    }
    // Spans are dropped even when files stayed, so the next sweep does not scan them again.
    m_spans.clear();
    return removed;
}
