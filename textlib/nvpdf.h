/* nvpdf: converts the selected pages of one PDF into one text file, and
 * probes a PDF before that. */
#pragma once

#include <stddef.h>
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

/* Result codes of getText, and what they leave at txtPath. The text is written
 * to a new file in txtPath's folder (".nvpdf-<random>.part") that takes the
 * name txtPath only when the call answers NVPDF_OK; every other result leaves
 * whatever was at txtPath as it was and removes the new file. */
enum {
    NVPDF_OK = 0,                 /* every range was walked; the file holds its BOM and the text
                                     (pages that could not be read are counted by getTextReport) */
    NVPDF_ENGINE_FAILED = 1,      /* no engine handle could be made (or memory ran out before the
                                     page walk); the file is not touched */
    NVPDF_OPEN_FAILED = 2,        /* the engine could not open the document with openOptions
                                     (missing, unreadable, damaged, not a PDF, wrong or no password,
                                     a malformed maxmemory or pagetimeout value); not touched */
    NVPDF_NO_PAGES = 3,           /* page count, truncated toward zero, not positive; not touched */
    NVPDF_CREATE_FAILED = 4,      /* the output file could not be created or written in full
                                     (folder missing, no permission, disk full, a write, flush or close
                                     failed, txtPath names the PDF itself or something that is
                                     neither a regular file nor a link, such as a pipe or a device) */
    NVPDF_EMPTY_OUTPUT = 5,       /* nothing reached the file, not even its BOM */
    NVPDF_CANCELLED = 6           /* *cancelFlag was found non-zero; the pages completed before are
                                     discarded */
};

/* Converts the selected pages of one PDF into one text file.
 *
 * pdfPath: the PDF, UTF-8, handed to the engine unchanged.
 * txtPath: the text file, as bytes in the locale's narrow encoding; an existing
 *   file is replaced once the new one is complete, and a symbolic link there
 *   is replaced itself, never followed. Other processes see the old file or
 *   the whole new one, never a part.
 * ranges[0..rangeCount): the page selection, counted from 1. Each element is
 *   normalised in place against the page count just before it is walked:
 *   (1) last <= count and first < 1: first = 1; (2) 1 <= first <= count < last:
 *   last = count; (3) first > last: exchanged; (4) first == last outside
 *   1..count: skipped. Pages are walked first..last ascending; numbers outside
 *   the document produce nothing. rangeCount <= 0 walks nothing.
 * openOptions: NULL or an engine option list such as "password={secret}"
 *   (inside a braced value a backslash escapes "}", "{" and itself). Two keys
 *   bound the engine's work on hostile documents:
 *     maxmemory=N    bytes the engine may hold at once for this call, with an
 *                    optional K, M or G (binary units); default 2G, 0 no limit
 *     pagetimeout=S  seconds of work per page, decimals allowed; default 60,
 *                    0 no limit
 *   A page over either limit is a failed page; the call goes on with the next.
 *   readahead=false keeps the call to its own thread (by default the next
 *   pages are read on a second one while a core is idle): for callers that
 *   run one process per core themselves.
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

/* What getTextReport tells beyond its result code. */
typedef struct NvpdfReport {
    int32_t failedPages;     /* pages walked that could not be read in full: not found in the page
                                tree, damaged, unreadable since the file changed, or over the
                                maxmemory or pagetimeout limit. Their text is missing or partial
                                (a page that cannot be opened has the engine's error text instead). */
    int32_t firstFailedPage; /* the first of them, 0 when none */
    int32_t outputExists;    /* 1 when NVPDF_KEEP_EXISTING found txtPath taken (result
                                NVPDF_CREATE_FAILED), else 0 */
    int32_t recognisedPages; /* pages walked whose text was recognised from the page image (open
                                option ocr=auto or ocr=always) */
    int32_t textlessPages;   /* pages walked and read in full that show images, or were recognised,
                                and gave no text at all: a scan with recognition off, or one where
                                recognition found nothing (blank pages are not counted) */
    uint8_t *pageFacts;      /* set by the caller, kept by the call: NULL, or an array of
                                pageFactsSize bytes; byte N-1 receives the NVPDF_PAGE_* bits of page
                                N (0 for a page not walked or with none) */
    int32_t pageFactsSize;   /* set by the caller: the length of pageFacts */
    char reason[512];        /* UTF-8, NUL-terminated, cut to fit: why the call failed (the engine's
                                reason for NVPDF_OPEN_FAILED, the system's for NVPDF_CREATE_FAILED);
                                for NVPDF_OK, why firstFailedPage failed; "" when nothing failed */
} NvpdfReport;

/* Bits of NvpdfReport.pageFacts; a page walked twice has the bits of both walks. */
enum {
    NVPDF_PAGE_RECOGNISED = 1, /* its text was recognised from the page image */
    NVPDF_PAGE_TEXTLESS = 2,   /* read in full, it shows images or was recognised, and gave no text */
    NVPDF_PAGE_FAILED = 4      /* it could not be read in full (counted in failedPages) */
};

/* flags of getTextReport. */
enum {
    NVPDF_REPLACE_EXISTING = 0, /* as getText: an existing file at txtPath is replaced */
    NVPDF_KEEP_EXISTING = 1     /* the name is claimed atomically at the end: when anything exists at
                                   txtPath, before or after the pages are converted, it stays and the
                                   call answers NVPDF_CREATE_FAILED with outputExists set */
};

/* getText with its two reserved arguments put to use: flags (above) and
 * report, which (when not NULL) is filled on every return (pageFacts and
 * pageFactsSize are the caller's and only read). getText is this
 * call with flags NVPDF_REPLACE_EXISTING and no report. */
NVPDF_API int32_t getTextReport(const char *pdfPath, const char *txtPath, PageRange *ranges, int32_t rangeCount,
                                const char *openOptions, const int32_t *cancelFlag, int32_t flags,
                                NvpdfReport *report, int32_t writePageMarker, int32_t utf16Output);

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

/* probePdf that also tells why: reason[0..reasonSize) receives a UTF-8,
 * NUL-terminated text, cut to fit: the engine's reason when the answer is
 * NVPDF_OPEN_FAILED (for example "Cannot open file '...': Permission denied"
 * or why the document is damaged or not a PDF), whether a password is
 * missing or wrong for NVPDF_PASSWORD_REQUIRED, "" for NVPDF_OK. reason may
 * be NULL or reasonSize 0 for none. */
NVPDF_API int32_t probePdfReport(const char *pdfPath, const char *openOptions, int32_t *pageCount, char *reason,
                                 size_t reasonSize);

#ifdef __cplusplus
}
#endif
