#pragma once

#include "ConversionJob.h"
#include "FileReport.h"

#include <cstdint>

// Converts one job with getText: the one place both front ends call it.
// stopFlag is read before each page; the part written of a file that the
// flag stopped is removed, so that no text file looks complete when it is
// not.
FileReport convertJob(const ConversionJob &job, const TextFormat &format, const std::int32_t *stopFlag);

// How many pages of a document of pageCount pages the ranges walk over.
int pagesWithin(const PageArray &ranges, int pageCount);
