#pragma once

#include "PdfEntry.h"

#include <QList>
#include <QString>

// The window's list of file entries, in row order.
using PdfEntryList = QList<PdfEntry>;

// The list name of a PDF: its base name with a lower-case ".pdf", whatever
// the case of the real extension.
QString displayFileName(const QString &path);

// A new entry for path: all pages selected, size read from the file system.
PdfEntry makeFileInfoNode(const QString &path, int totalPages);

// True when no entry's Path equals src exactly (letter case counts).
bool checkRepeat(const PdfEntryList &list, const QString &src);
