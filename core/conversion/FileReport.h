#pragma once

#include "FileOutcome.h"

#include <QString>

#include <vector>

// One source file of a run and what became of it.
struct FileReport {
    QString source;
    QString output; // the text file written, or that would have been
    FileOutcome outcome = FileOutcome::NotStarted;
    int pages = 0; // pages converted, for the speed shown in the progress
    double seconds = 0; // time spent on the file by its worker, probe included
    int failedPages = 0; // pages that could not be read in full
    QString reason{};    // the library's reason for a failure or the first failed page
    int recognisedPages = 0;  // pages whose text was recognised from their image
    int textlessPages = 0;    // pages read in full with images (or recognised) but no text
    std::vector<int> recognisedPageNumbers{}; // ascending
};

// How many of the reports have the outcome.
qsizetype countOutcome(const std::vector<FileReport> &reports, FileOutcome outcome);
