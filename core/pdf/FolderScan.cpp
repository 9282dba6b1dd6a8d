#include "FolderScan.h"

#include "PathUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <variant>

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool sameLetter(QChar a, QChar b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

// Wildcard match of the whole text; on a mismatch after a "*" the star is
// retried one character further, which keeps the match linear in practice.
bool matchesMask(const QString &text, const QString &mask)
{
    qsizetype t = 0;
    qsizetype m = 0;
    qsizetype starMask = -1;
    qsizetype starText = 0;
    while (t < text.size()) {
        if (m < mask.size() && mask.at(m) == u'*') {
            starMask = m++;
            starText = t;
        } else if (m < mask.size() && (mask.at(m) == u'?' || sameLetter(mask.at(m), text.at(t)))) {
            ++m;
            ++t;
        } else if (starMask >= 0) {
            m = starMask + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask.at(m) == u'*')
        ++m;
    return m == mask.size();
}

// One entry of a folder: its full path and whether the scan descends into
// it (a folder that is no link); none when it cannot even be looked at.
struct FolderEntry {
    QString path;
    bool realFolder = false;
};

// The entries of folder in name order (letter case ignored), or the
// system's reason why it cannot be listed. Names are read as bytes, so that
// names which are no UTF-8 survive (see decodeFileName).
std::variant<QList<FolderEntry>, QString> listFolder(const QString &prefix, QList<UnreadableFolder> *unreadable)
{
    DIR *listing = ::opendir(encodeFileName(prefix).constData());
    if (!listing)
        return QString::fromLocal8Bit(std::strerror(errno));
    QList<FolderEntry> entries;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString path = prefix + decodeFileName(name);
        struct stat status = {};
        if (::lstat(encodeFileName(path).constData(), &status) != 0) {
            if (unreadable)
                unreadable->append({path, QString::fromLocal8Bit(std::strerror(errno))});
            continue;
        }
        entries.append({path, S_ISDIR(status.st_mode)});
    }
    ::closedir(listing);
    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
        const int folded = QString::compare(a.path, b.path, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.path < b.path;
    });
    return entries;
}

ScanOutcome scanLevel(const QString &folder, const QStringList &masks, QStringList &found, bool subDirectory,
                      const ICancelSource &cancel, QList<UnreadableFolder> *unreadable)
{
    if (pathKind(folder) != PathKind::Folder)
        return ScanOutcome::Completed;
    QCoreApplication::processEvents();
    if (cancel.isCancel()) {
        found.clear();
        return ScanOutcome::Cancelled;
    }
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    const auto listed = listFolder(prefix, unreadable);
    if (const QString *reason = std::get_if<QString>(&listed)) {
        if (unreadable)
            unreadable->append({folder, *reason});
        return ScanOutcome::Completed;
    }
    for (const FolderEntry &entry : std::get<QList<FolderEntry>>(listed)) {
        if (subDirectory && entry.realFolder) {
            if (scanLevel(entry.path + u'/', masks, found, subDirectory, cancel, unreadable) == ScanOutcome::Cancelled)
                return ScanOutcome::Cancelled;
        } else if (matchesAnyMask(entry.path, masks)) {
            found.append(entry.path);
        }
    }
    return ScanOutcome::Completed;
}

} // namespace

bool matchesAnyMask(const QString &path, const QStringList &masks)
{
    for (const QString &mask : masks) {
        if (matchesMask(path, mask))
            return true;
    }
    return false;
}

ScanOutcome scanFolder(const QString &folder, const QString &mask, QStringList &found, bool subDirectory,
                       const ICancelSource &cancel, QList<UnreadableFolder> *unreadable)
{
    const QStringList masks = mask.split(u';', Qt::SkipEmptyParts);
    return scanLevel(folder, masks, found, subDirectory, cancel, unreadable);
}
