#pragma once

#include "PdfEntry.h"

#include <QList>
#include <QString>

// The listed files, in row order.
using PdfEntryList = QList<PdfEntry>;

// The list name of a PDF: its base name with a lower-case ".pdf", whatever
// the case of the real extension.
QString displayFileName(const QString &path);

// A new entry for path: all pages selected, size read from the file system.
PdfEntry makePdfEntry(const QString &path, int totalPages);

// True when an entry's path equals path exactly (letter case counts).
bool isListed(const PdfEntryList &list, const QString &path);

// Gives every blank page selection the default page list; true when one
// changed.
bool fillBlankSelections(PdfEntryList &list);

// True when every selection is all pages or an acceptable page list.
bool allSelectionsValid(const PdfEntryList &list);
