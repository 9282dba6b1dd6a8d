#pragma once

#include "PageSelection.h"
#include "RowResult.h"

#include <QString>

// One listed PDF.
struct PdfEntry
{
    QString fileName;        // base name + ".pdf"
    QString path;            // full path as delivered; the file's identity
    PageSelection selection; // pages to convert
    qint64 size = 0;         // bytes; files may exceed 2 GiB
    int totalPages = 0;
    RowResult result;        // of the last conversion
    QString addedFolder;     // the added folder it was found in; empty when added by itself
};
