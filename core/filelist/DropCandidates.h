#pragma once

#include <QList>
#include <QStringList>

class QUrl;

// Items dropped on the file list, sorted into what the drop does with them.
struct DropCandidates {
    QStringList pdfs;    // probed and added at once, in drop order
    QStringList folders; // searched with their sub-folders afterwards
};

// An item whose file name has no extension is taken for a folder; one whose
// extension is exactly ".pdf" (lower case) is a PDF; anything else, a
// ".PDF" included, is ignored.
DropCandidates classifyDroppedItems(const QStringList &paths);

// The local paths of a drop's URLs ("file:" URLs only), in drop order.
QStringList localPathsOfDrop(const QList<QUrl> &urls);
