#include "FolderScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

bool isRealFolder(const QFileInfo &entry)
{
    return entry.isDir() && !entry.isSymLink();
}

ScanOutcome scanLevel(const QString &folder, const QStringList &masks, QStringList &found, bool subDirectory,
                      const ICancelSource &cancel)
{
    if (!QFileInfo(folder).isDir())
        return ScanOutcome::Completed;
    QCoreApplication::processEvents();
    if (cancel.isCancel()) {
        found.clear();
        return ScanOutcome::Cancelled;
    }
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    const QFileInfoList entries =
        QDir(prefix).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString path = prefix + entry.fileName();
        if (subDirectory && isRealFolder(entry)) {
            if (scanLevel(path + u'/', masks, found, subDirectory, cancel) == ScanOutcome::Cancelled)
                return ScanOutcome::Cancelled;
        } else if (matchesAnyMask(path, masks)) {
            found.append(path);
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
                       const ICancelSource &cancel)
{
    const QStringList masks = mask.split(u';', Qt::SkipEmptyParts);
    return scanLevel(folder, masks, found, subDirectory, cancel);
}
