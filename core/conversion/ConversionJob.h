#pragma once

#include "PageList.h"
#include "Recognition.h"

#include <QByteArray>
#include <QString>

// How every text file of a run is written.
struct TextFormat {
    bool pageMarkers = false; // a marker line before each page
    bool utf16 = false;       // UTF-16LE instead of UTF-8
};

// One source file of a run and the text file it goes to. Both front ends
// build the same record; what one of them does not know yet (the command
// line probes each PDF in the worker) is filled in by the run's preparer.
struct ConversionJob {
    QString source;
    QString output;          // the text file; for a skipped job, the taken name
    QByteArray openOptions;  // "password={...}", or empty
    PageArray pages;         // empty: the whole document
    int pageCount = 0;       // the document's pages when known, for the speed shown
    bool skipped = false;    // the output name was taken and the answer was Skip
    bool replaceExisting = false; // the answer was to overwrite a file from before the run
    Recognition recognition{};    // added to the open options
};
