/*
 * Helpers over the entry list: naming and creating entries, an exact-path lookup, and the page
 * checks that fill blank lists with the default and test every selection.
 */
#include "PdfEntryList.h"

#include "PageListInput.h"
#include "PathUtils.h"

#include <QFileInfo>

#include <algorithm>

QString displayFileName(const QString &path)
{
    return extractNameNoExt(path) + QStringLiteral(".pdf");
}

PdfEntry makePdfEntry(const QString &path, int totalPages)
{
    PdfEntry entry;
    entry.fileName = displayFileName(path);
    entry.path = path;
    // QFileInfo::size gives 0 for a path that no longer exists, so a file removed after probing is
    // listed with size 0.
    entry.size = QFileInfo(path).size();
    entry.totalPages = totalPages;
    return entry;
}

bool isListed(const PdfEntryList &list, const QString &path)
{
    // Paths compare as plain strings, so "a/b.pdf" and "a//b.pdf" count as different files.
    return std::any_of(list.cbegin(), list.cend(),
                       [&path](const PdfEntry &entry) { return entry.path == path; });
}

bool fillBlankSelections(PdfEntryList &list)
{
    bool changed = false;
    for (PdfEntry &entry : list) {
        if (entry.selection.isBlank()) {
            // Every blank selection is filled, not just the first; the return value says only
            // whether any was.
            entry.selection = PageSelection::pageList(defaultPageList());
            changed = true;
        }
    }
    return changed;
}

bool allSelectionsValid(const PdfEntryList &list)
{
    return std::all_of(list.cbegin(), list.cend(),
                       [](const PdfEntry &entry) { return entry.selection.isValid(); });
}
