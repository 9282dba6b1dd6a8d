#pragma once

#include <cstdint>

namespace nvpdf {

// The operations of the PDF engine that getText relies on, as an
// interface so that the conversion algorithm can be run against the real
// engine (TetEngine) or against a scripted one in tests. The object owns the
// engine handle: destroying it deletes the handle and every document still
// open on it.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    // Applies a handle-wide option list ("searchpath={{...}}").
    virtual void setOption(const char *optionList) = 0;
    // The caller's cancel flag, watched inside a long page (text
    // recognition); valid while the engine lives, null for none.
    virtual void setCancelFlag(const std::int32_t *flag) = 0;
    // Opens a PDF (path in UTF-8); optionList may be null. Returns a
    // document number >= 0, or -1 with the reason in errorText().
    virtual int openDocument(const char *path, const char *optionList) = 0;
    // A numeric pCOS query such as "length:pages".
    virtual double number(int document, const char *pcosPath) = 0;
    // Extracts one page (or, page 0 with "tetml={trailer}", ends the TETML).
    virtual int processPage(int document, int page, const char *optionList) = 0;
    // The document's TETML so far (UTF-8, NUL-terminated, valid until the
    // document is closed), or null.
    virtual const char *xmlData(int document) = 0;
    // Text of the last error; never null.
    virtual const char *errorText() = 0;
    virtual void closeDocument(int document) = 0;
};

} // namespace nvpdf
