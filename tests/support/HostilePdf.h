#pragma once

#include <string>
#include <vector>

// Small PDFs with the structures that attack a reader: lying page counts,
// page trees that refer back to themselves, content that multiplies its own
// work. They are written from raw objects with a correct cross-reference
// table, because MuPDF's writer would not produce them.
namespace fixture {

// Object n is objects[n - 1]; object 1 is the catalog.
bool writeRawPdf(const std::string &path, const std::vector<std::string> &objects);

// One page reading "Hello" under a page tree whose /Count claims count pages.
bool writeClaimedCountPdf(const std::string &path, long long count);

// One page reading "Hello" whose page tree lists itself among its kids.
bool writeSelfReferencingTreePdf(const std::string &path);

// Two pages: page 1 draws a form that draws the next form fanOut times,
// depth forms deep (fanOut^depth text draws); page 2 reads "Page 2".
bool writeFormFanOutPdf(const std::string &path, int depth, int fanOut);

// pageCount pages reading "Page N", except page slowPage, which draws forms
// as writeFormFanOutPdf does, 20 deep, fan-out 4: reading it never ends
// within any page time limit.
bool writeSlowPagePdf(const std::string &path, int pageCount, int slowPage);

// Two pages: page 1 saves the graphics state count times and then reads
// "Page 1"; page 2 reads "Page 2".
bool writeStateFloodPdf(const std::string &path, int count);

} // namespace fixture
