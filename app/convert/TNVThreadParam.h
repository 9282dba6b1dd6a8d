#pragma once

#include "PageListSyntax.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <vector>

// The conversion job. The window thread writes it before the worker starts;
// the worker then writes only ConvertNum (and getText normalises the page
// arrays in place). Entry i of InFileList, OutFileList, PswList and List
// belongs to the same source file.
struct TNVThreadParam
{
    QList<QByteArray> InFileList; // source paths in UTF-8, as getText takes them
    QStringList OutFileList;      // output paths
    QList<QByteArray> PswList;    // open options ("password=...") or empty
    std::int32_t ConvertNum = 0;  // files converted so far
    std::int32_t TotalNum = 0;    // files listed when the job was built
    std::vector<PageArray> List;  // page ranges per file
    bool IsWritePageInfo = false; // a marker line before each page
    bool IsUnicode = false;       // UTF-16LE instead of UTF-8
};
