// The C API: argument checks and a barrier that keeps every C++ exception
// (memory exhaustion above all) inside the library.
#include "tet.h"

#include "EngineHandle.h"

#include <new>

// The opaque C handle holds one engine by value, so the engine lives exactly as long as the handle
// from TET_new until TET_delete.
struct TET_s {
    tet::EngineHandle engine;
};

namespace {

// Calls into the engine and turns any escaping exception into the failure value, after recording a
// message that TET_get_errmsg returns. A null handle returns the failure value without any call
// being made.
template <typename Result, typename Call>
Result guarded(TET *tet, Result failure, Call call)
{
    if (!tet)
        return failure;
    try {
        return call(tet->engine);
    } catch (const std::bad_alloc &) {
        tet->engine.setError("Out of memory");
    } catch (...) {
        tet->engine.setError("Internal error");
    }
    return failure;
}

} // namespace

extern "C" {

TET *TET_new(void)
{
    // With nothrow new, allocation failure yields null instead of an exception escaping into C.
    TET *tet = new (std::nothrow) TET_s;
    // An engine that constructs but reports itself invalid is discarded, so the caller sees null
    // in either failure case.
    if (tet && !tet->engine.valid()) {
        delete tet;
        return nullptr;
    }
    return tet;
}

void TET_delete(TET *tet)
{
    delete tet;
}

void TET_set_option(TET *tet, const char *optlist)
{
    guarded(tet, 0, [&](tet::EngineHandle &e) { e.setOption(optlist); return 0; });
}

void TET_set_cancel_flag(TET *tet, const int32_t *flag)
{
    guarded(tet, 0, [&](tet::EngineHandle &e) { e.setCancelFlag(flag); return 0; });
}

int TET_open_document(TET *tet, const char *filename, int len, const char *optlist)
{
    return guarded(tet, -1, [&](tet::EngineHandle &e) {
        if (!filename || len < 0) {
            e.setError("No file name given");
            return -1;
        }
        // A positive len takes exactly len bytes, so the name need not be terminated; a len of 0
        // reads up to the terminating null.
        return e.openDocument(len > 0 ? std::string(filename, len) : std::string(filename), optlist);
    });
}

void TET_close_document(TET *tet, int doc)
{
    guarded(tet, 0, [&](tet::EngineHandle &e) { e.closeDocument(doc); return 0; });
}

double TET_pcos_get_number(TET *tet, int doc, const char *path)
{
    return guarded(tet, -1.0, [&](tet::EngineHandle &e) { return e.pcosNumber(doc, path); });
}

int TET_process_page(TET *tet, int doc, int pagenumber, const char *optlist)
{
    return guarded(tet, -1, [&](tet::EngineHandle &e) { return e.processPage(doc, pagenumber, optlist); });
}

const char *TET_get_xml_data(TET *tet, int doc, size_t *length, const char *optlist)
{
    (void)optlist;
    return guarded(tet, static_cast<const char *>(nullptr),
                   [&](tet::EngineHandle &e) { return e.xmlData(doc, length); });
}

const char *TET_get_errmsg(TET *tet)
{
    // Without a handle there is no engine to hold an error, so a fixed message is returned
    // instead.
    return tet ? tet->engine.errorText().c_str() : "No engine handle";
}

} // extern "C"
