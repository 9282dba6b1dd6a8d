/* nvpdf: converts the selected pages of one PDF into one text file, and
 * probes a PDF before that. */
#pragma once

#include <stdint.h>

#if defined(__GNUC__)
#define NVPDF_API __attribute__((visibility("default")))
#else
#define NVPDF_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Pages counted from 1; an array of them lies element after element. */
typedef struct PageRange {
    int32_t first;
    int32_t last;
} PageRange;

/* Result codes of getText, and what they leave at txtPath. */
enum {
    NVPDF_OK = 0,                 /* every range was walked; the file holds its BOM and the text */
    NVPDF_ENGINE_FAILED = 1,      /* no engine handle could be made (or memory ran out before the
                                     page walk); the file is not touched */
    NVPDF_OPEN_FAILED = 2,        /* the engine could not open the document with openOptions
                                     (missing, unreadable, damaged, not a PDF, wrong or no password);
                                     the file is not touched */
    NVPDF_NO_PAGES = 3,           /* page count, truncated toward zero, not positive; not touched */
    NVPDF_CREATE_FAILED = 4,      /* the output file could not be created (folder missing, no
                                     permission, txtPath names the PDF itself); not created */
    NVPDF_EMPTY_OUTPUT = 5,       /* nothing reached the file, not even its BOM; it was deleted
                                     (a path that is not a regular file, e.g. a pipe, is never deleted) */
    NVPDF_CANCELLED = 6           /* *cancelFlag was found non-zero; the file is kept with the pages
                                     completed before */
};

/* Converts the selected pages of one PDF into one text file.
 *
 * pdfPath: the PDF, UTF-8, handed to the engine unchanged.
 * txtPath: the text file, as bytes in the locale's narrow encoding; an existing
 *   file is replaced. Other processes may read it while it is written.
 * ranges[0..rangeCount): the page selection, counted from 1. Each element is
 *   normalised in place against the page count just before it is walked:
 *   (1) last <= count and first < 1: first = 1; (2) 1 <= first <= count < last:
 *   last = count; (3) first > last: exchanged; (4) first == last outside
 *   1..count: skipped. Pages are walked first..last ascending; numbers outside
 *   the document produce nothing. rangeCount <= 0 walks nothing.
 * openOptions: NULL or an engine option list such as "password={secret}"
 *   (inside a braced value a backslash escapes "}", "{" and itself).
 * cancelFlag: read with an atomic 32-bit load before every page number walked
 *   (never written, no lock); non-zero stops the call with NVPDF_CANCELLED.
 *   NULL means never cancelled.
 * reserved1/reserved2: ignored.
 * writePageMarker: non-zero writes 61 hyphens, "page N", 61 hyphens and two
 *   line ends before each page's text.
 * utf16Output: non-zero writes UTF-16LE with FF FE, line end 0D 00 0A 00;
 *   zero writes UTF-8 with EF BB BF, every line feed stored as CR LF.
 * Each paragraph is one line followed by an empty line. A page whose TETML
 * has no node at all writes "NO XML Child!!!" and skips the rest of its
 * range; a page the engine cannot open writes the engine's error text.
 *
 * One call at a time per output file; calls on different threads share no
 * state. Nothing is printed and no exception leaves the call. */
NVPDF_API int32_t getText(const char *pdfPath, const char *txtPath, PageRange *ranges, int32_t rangeCount,
                          const char *openOptions, const int32_t *cancelFlag, int32_t reserved1,
                          const char *reserved2, int32_t writePageMarker, int32_t utf16Output);

/* Results of probePdf besides the codes above. */
enum {
    NVPDF_PASSWORD_REQUIRED = 7 /* the PDF is encrypted and openOptions do not open it */
};

/* Tells whether pdfPath opens with openOptions and how many pages it has,
 * without converting anything; the window program asks it when a file is
 * added, and again with each password the user enters.
 *
 * Returns NVPDF_OK with *pageCount set (0 or more); NVPDF_PASSWORD_REQUIRED
 * when the document needs a user password that openOptions (NULL: none) do
 * not give; NVPDF_OPEN_FAILED when it cannot be opened at all;
 * NVPDF_ENGINE_FAILED when no engine handle could be made. */
NVPDF_API int32_t probePdf(const char *pdfPath, const char *openOptions, int32_t *pageCount);

#ifdef __cplusplus
}
#endif
