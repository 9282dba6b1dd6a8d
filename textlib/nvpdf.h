/* nvpdf: converts the selected pages of one PDF into one text file. */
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

/* Result codes of getText. */
enum {
    NVPDF_OK = 0,                 /* every range was walked */
    NVPDF_ENGINE_FAILED = 1,      /* no engine handle could be made */
    NVPDF_OPEN_FAILED = 2,        /* the document could not be opened */
    NVPDF_NO_PAGES = 3,           /* page count not positive */
    NVPDF_CREATE_FAILED = 4,      /* the output file could not be created */
    NVPDF_EMPTY_OUTPUT = 5,       /* nothing reached the file; it was deleted */
    NVPDF_CANCELLED = 6           /* *cancelFlag was found non-zero */
};

/* Converts pdfPath (UTF-8) into txtPath (the locale's narrow encoding).
 * ranges[0..rangeCount) are normalised in place against the page count.
 * openOptions: NULL or an engine option list such as "password={secret}".
 * cancelFlag is read once per page number; non-zero stops the call.
 * reserved1/reserved2 are ignored. writePageMarker: a marker line before each
 * page. utf16Output: UTF-16LE with BOM, else UTF-8 with BOM and CR LF. */
NVPDF_API int32_t getText(const char *pdfPath, const char *txtPath, PageRange *ranges, int32_t rangeCount,
                          const char *openOptions, const int32_t *cancelFlag, int32_t reserved1,
                          const char *reserved2, int32_t writePageMarker, int32_t utf16Output);

#ifdef __cplusplus
}
#endif
