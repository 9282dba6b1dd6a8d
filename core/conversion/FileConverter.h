#pragma once

#include "ConversionJob.h"
#include "FileReport.h"

#include <cstdint>

// Converts one job with getText: the one place both front ends call it.
// stopFlag is read before each page; a file that the flag stopped leaves
// nothing behind, and a file from before keeps its place until the new text
// is complete (getText writes a temporary file and renames it).
FileReport convertJob(const ConversionJob &job, const TextFormat &format, const std::int32_t *stopFlag);

// How many pages of a document of pageCount pages the ranges walk over.
int pagesWithin(const PageArray &ranges, int pageCount);
