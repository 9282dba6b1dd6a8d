/* The PDF engine layer: a small C API over MuPDF that opens PDF documents,
 * answers document queries and produces each page's text as TETML (XML).
 *
 * Every function is safe to call with any input: no engine error or
 * exception escapes. A handle is used by one thread at a time; separate
 * handles may be used on separate threads at once. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define TET_API __attribute__((visibility("default")))
#else
#define TET_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TET_s TET;

/* A new engine handle, or NULL when none can be made. */
TET_API TET *TET_new(void);

/* Releases the handle and every document still open on it. NULL is ignored. */
TET_API void TET_delete(TET *tet);

/* Applies a handle-wide option list ("searchpath={{folder}}"). Unknown keys
 * are ignored; a malformed list sets the error text. */
TET_API void TET_set_option(TET *tet, const char *optlist);

/* The caller's cancel flag: while it is non-zero, a text recognition under
 * way stops within a second and its page fails with an error text. It is
 * read with atomic loads and never written; it must stay valid until another
 * flag is set or the handle is deleted. NULL: never cancelled. */
TET_API void TET_set_cancel_flag(TET *tet, const int32_t *flag);

/* Opens a PDF. filename is UTF-8; len 0 means NUL-terminated. optlist may be
 * NULL. Keys: password=..., requiredmode=minimum, tetml={...},
 * ocr=never|auto|always (text recognition of pages: never, only pages
 * without a usable text layer, every page; default never),
 * ocrlanguages={eng+deu} (the recognition models in the order they are
 * tried; default: chosen per page by its script; opening with ocr auto or
 * always fails when a model is not installed), and the handle's limits,
 * which every open sets (a key left out sets its default): maxmemory=N
 * (bytes MuPDF may hold for the handle, optional K, M or G; default 2G, 0 no
 * limit) and pagetimeout=S (seconds one page may take to interpret, decimals
 * allowed; default 60, 0 no limit), and readahead=true|false (whether pages
 * may be read ahead on a second thread when a core is idle; default true).
 * A page over either limit fails TET_process_page with a reason saying which.
 * Returns a document number >= 0, or -1 with the reason in TET_get_errmsg. */
TET_API int TET_open_document(TET *tet, const char *filename, int len, const char *optlist);

/* Releases a document. The parsed file stays cached on the handle, so opening
 * the same unchanged file with the same options again costs almost nothing. */
TET_API void TET_close_document(TET *tet, int doc);

/* Answers "length:pages" (page count), "encrypt/user" (non-zero when a user
 * password is needed to read the document) and "ocr:pages" (how many of the
 * document's pages processed on this handle had their text recognised, the
 * same file's earlier opens included). Unknown paths or documents give -1
 * with an error text. */
TET_API double TET_pcos_get_number(TET *tet, int doc, const char *path);

/* Extracts the text of page pagenumber (from 1) into the document's TETML.
 * Options: granularity=page. Page 0 with "tetml={trailer}" closes the TETML.
 * Returns 1 on success, -1 with an error text on failure. */
TET_API int TET_process_page(TET *tet, int doc, int pagenumber, const char *optlist);

/* The document's TETML so far: UTF-8, NUL-terminated, owned by the handle and
 * valid until the document is closed. *length (when not NULL) gets its size.
 * NULL with an error text when the document was not opened for TETML. */
TET_API const char *TET_get_xml_data(TET *tet, int doc, size_t *length, const char *optlist);

/* Text of the last error on this handle; never NULL. */
TET_API const char *TET_get_errmsg(TET *tet);

#ifdef __cplusplus
}
#endif
