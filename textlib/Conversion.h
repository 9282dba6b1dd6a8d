#pragma once

#include "ConversionReport.h"
#include "OutputFile.h"
#include "nvpdf.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace nvpdf {

class TextEngine;

// The arguments of one getText call that the algorithm uses.
struct ConversionRequest {
    const char *pdfPath = nullptr;      // UTF-8, handed to the engine unchanged
    const char *txtPath = nullptr;      // bytes in the locale's narrow encoding
    PageRange *ranges = nullptr;        // normalised in place
    std::int32_t rangeCount = 0;
    const char *openOptions = nullptr;  // may be null
    const std::int32_t *cancelFlag = nullptr;  // may be null: never cancelled
    bool writePageMarker = false;
    bool utf16Output = false;
    ReplaceMode replace = ReplaceMode::Existing;
    std::string libraryFolder;          // "" when unknown: no search path is set
};

// Makes a new engine handle; null when none can be made.
using EngineFactory = std::function<std::unique_ptr<TextEngine>()>;

// The getText algorithm over any engine; returns the result code
// (NVPDF_OK ... NVPDF_CANCELLED) and, when report is given, fills it.
// Everything acquired is released on every exit. The text is written to a
// new file that replaces txtPath only when the call succeeds; every other
// result leaves txtPath as it was. When txtPath names the PDF file itself,
// the call answers NVPDF_CREATE_FAILED.
std::int32_t convertDocument(const ConversionRequest &request, const EngineFactory &makeEngine,
                             ConversionReport *report = nullptr);

// The engine's "length:pages" truncated toward zero; values beyond the 32-bit
// range are clamped and NaN gives 0.
std::int32_t pageCountFrom(double value);

// One read of the cancel flag: an atomic, aligned 32-bit load, no lock.
bool cancelRequested(const std::int32_t *cancelFlag);

} // namespace nvpdf
