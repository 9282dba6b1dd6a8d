#include "PdfEntryList.h"

#include "PageSelection.h"
#include "PathUtils.h"

#include <QFileInfo>

#include <algorithm>

QString displayFileName(const QString &path)
{
    return extractNameNoExt(path) + QStringLiteral(".pdf");
}

PdfEntry makeFileInfoNode(const QString &path, int totalPages)
{
    PdfEntry node;
    node.fileName = displayFileName(path);
    node.path = path;
    node.selectedPages = allPagesMarker();
    node.size = QFileInfo(path).size();
    node.totalPages = totalPages;
    return node;
}

bool checkRepeat(const PdfEntryList &list, const QString &src)
{
    return std::none_of(list.cbegin(), list.cend(),
                        [&src](const PdfEntry &node) { return node.path == src; });
}
