/*
 * Sorts dropped paths by their extension text alone, without asking the file system, and turns
 * drop URLs into local paths.
 */
#include "DropCandidates.h"

#include <QUrl>

namespace {

// The text from the last "." of the file-name part; empty when it has none.
QString extensionOf(const QString &path)
{
    // lastIndexOf gives -1 when there is no slash, so nameStart is 0; for "a.b/c" the dot at 1
    // lies before nameStart 4 and the result is empty.
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= nameStart ? path.mid(dot) : QString();
}

} // namespace

DropCandidates classifyDroppedItems(const QStringList &paths)
{
    DropCandidates candidates;
    for (const QString &path : paths) {
        const QString extension = extensionOf(path);
        // An empty path has no extension but is not taken for a folder; it is dropped, like every
        // extension other than ".pdf".
        if (extension.isEmpty() && !path.isEmpty())
            candidates.folders.append(path);
        else if (extension == QLatin1String(".pdf"))
            candidates.pdfs.append(path);
    }
    return candidates;
}

QStringList localPathsOfDrop(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        // URLs that are not local files are skipped, so the result may be shorter than urls.
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}
