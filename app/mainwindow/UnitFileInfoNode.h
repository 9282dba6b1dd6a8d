#pragma once

#include <QString>

// One listed PDF; entry i of the main window's list belongs to row i.
struct TNVPDFFileInfoNode
{
    QString FileName;      // base name + ".pdf"
    QString Path;          // full path as delivered; the file's identity
    QString SelectedPages; // "All Pages" or a page list
    qint64 Size = 0;       // bytes; files may exceed 2 GiB
    qint32 TotalPages = 0;
};
