#include "SourceCollector.h"

#include "FolderScan.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Only real files: without recursion the scan also matches a folder named
// like a PDF.
QStringList filesOnly(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

} // namespace

CollectedSources collectSources(const QStringList &paths, bool recursive, const ICancelSource &cancel)
{
    CollectedSources collected;
    QSet<QString> seen; // canonical paths, so links and spellings of one file count once
    const auto add = [&](const QString &file) {
        const QString key = QFileInfo(file).canonicalFilePath();
        if (!seen.contains(key)) {
            seen.insert(key);
            collected.pdfs.append(file);
        }
    };
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QStringList found;
            if (scanFolder(path, QStringLiteral("*.pdf"), found, recursive, cancel) == ScanOutcome::Cancelled) {
                collected.cancelled = true;
                return collected;
            }
            for (const QString &file : filesOnly(found))
                add(file);
        } else if (info.exists()) {
            add(path);
        } else {
            collected.missing.append(path);
        }
    }
    return collected;
}
