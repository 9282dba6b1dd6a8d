/*
 * Builds and checks the window's file entries. A new entry gets the display name, the all-pages
 * marker and its size on disk, and CheckRepeat tells whether a path is not yet listed.
 */
#include "FileInfoList.h"

#include "PageSelection.h"
#include "UnitUtility.h"

#include <QFileInfo>

#include <algorithm>

QString DisplayFileName(const QString &path)
{
    return ExtractNameNoExt(path) + QStringLiteral(".pdf");
}

TNVPDFFileInfoNode MakeFileInfoNode(const QString &path, int totalPages)
{
    TNVPDFFileInfoNode node;
    node.FileName = DisplayFileName(path);
    node.Path = path;
    node.SelectedPages = AllPagesMarker();
    // A path that QFileInfo cannot find reads as size 0.
    node.Size = QFileInfo(path).size();
    node.TotalPages = totalPages;
    return node;
}

bool CheckRepeat(const TNVPDFFileInfoList &list, const QString &src)
{
    // An empty list has no repeats, so any path counts as new.
    return std::none_of(list.cbegin(), list.cend(),
                        [&src](const TNVPDFFileInfoNode &node) { return node.Path == src; });
}
