#include "SourceCollector.h"

#include "FolderScan.h"
#include "PathUtils.h"

#include <QSet>

namespace {

// Only real files: without recursion the scan also matches a folder named
// like a PDF.
QStringList filesOnly(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        if (pathKind(path) == PathKind::File)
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
        const QString key = canonicalPath(file);
        if (!seen.contains(key)) {
            seen.insert(key);
            collected.pdfs.append(file);
        }
    };
    for (const QString &path : paths) {
        const PathKind kind = pathKind(path);
        if (kind == PathKind::Folder) {
            QStringList found;
            if (scanFolder(path, QStringLiteral("*.pdf"), found, recursive, cancel, &collected.unreadable)
                == ScanOutcome::Cancelled) {
                collected.cancelled = true;
                return collected;
            }
            for (const QString &file : filesOnly(found))
                add(file);
        } else if (kind != PathKind::Missing) {
            add(path);
        } else {
            collected.missing.append(path);
        }
    }
    return collected;
}
