#pragma once

#include <QString>

// One listed PDF; entry i of the main window's list belongs to row i.
struct PdfEntry
{
    QString fileName;      // base name + ".pdf"
    QString path;          // full path as delivered; the file's identity
    QString selectedPages; // "All Pages" or a page list
    qint64 size = 0;       // bytes; files may exceed 2 GiB
    qint32 totalPages = 0;
};
