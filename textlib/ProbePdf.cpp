// The probe export of libnvpdf.so: page count and password question, so
// the programs reach the engine only through this library.
#include "nvpdf.h"

#include "TetEngine.h"

#include <cmath>
#include <memory>

namespace {

bool isEmpty(const char *text)
{
    return text == nullptr || *text == '\0';
}

// Without a password, the user-password flag is read in the engine's cheap
// mode, which opens an encrypted document without decrypting it.
bool needsUserPassword(nvpdf::TextEngine &engine, const char *pdfPath)
{
    const int doc = engine.openDocument(pdfPath, "requiredmode=minimum");
    if (doc < 0)
        return false;
    const bool encrypted = engine.number(doc, "encrypt/user") != 0;
    engine.closeDocument(doc);
    return encrypted;
}

int32_t probe(nvpdf::TextEngine &engine, const char *pdfPath, const char *openOptions, int32_t *pageCount)
{
    const bool withoutPassword = isEmpty(openOptions);
    if (withoutPassword && needsUserPassword(engine, pdfPath))
        return NVPDF_PASSWORD_REQUIRED;
    const int doc = engine.openDocument(pdfPath, withoutPassword ? nullptr : openOptions);
    if (doc < 0)
        return !withoutPassword && needsUserPassword(engine, pdfPath) ? int32_t{NVPDF_PASSWORD_REQUIRED}
                                                                       : int32_t{NVPDF_OPEN_FAILED};
    const double pages = engine.number(doc, "length:pages");
    engine.closeDocument(doc);
    if (pages < 0)
        return NVPDF_OPEN_FAILED;
    *pageCount = static_cast<int32_t>(std::lround(pages));
    return NVPDF_OK;
}

} // namespace

extern "C" NVPDF_API int32_t probePdf(const char *pdfPath, const char *openOptions, int32_t *pageCount)
{
    try {
        std::unique_ptr<nvpdf::TextEngine> engine = nvpdf::TetEngine::create();
        if (!engine || pdfPath == nullptr || pageCount == nullptr)
            return NVPDF_ENGINE_FAILED;
        return probe(*engine, pdfPath, openOptions, pageCount);
    } catch (...) {
        return NVPDF_ENGINE_FAILED;
    }
}
