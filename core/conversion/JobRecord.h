#pragma once

#include "PageList.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <vector>

// The conversion job. The window thread writes it before the worker starts;
// the worker then writes only convertedCount (and getText normalises the page
// arrays in place). Entry i of sources, outputs, openOptions and pageRanges
// belongs to the same source file.
struct JobRecord
{
    QList<QByteArray> sources; // source paths in UTF-8, as getText takes them
    QStringList outputs;      // output paths
    QList<QByteArray> openOptions;    // open options ("password=...") or empty
    std::int32_t convertedCount = 0;  // files converted so far
    std::int32_t totalCount = 0;    // files listed when the job was built
    std::vector<PageArray> pageRanges;  // page ranges per file
    bool pageMarkers = false; // a marker line before each page
    bool utf16 = false;       // UTF-16LE instead of UTF-8
};
