// The probe exports of libnvpdf.so: page count and password question, so
// the programs reach the engine only through this library.
#include "nvpdf.h"

#include "TetEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct ProbeResult {
    int32_t code = NVPDF_ENGINE_FAILED;
    std::string reason;
};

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

ProbeResult passwordRequired(bool passwordGiven)
{
    return {NVPDF_PASSWORD_REQUIRED, passwordGiven ? "The password does not open the document"
                                                   : "The document is encrypted and needs a password"};
}

ProbeResult probe(nvpdf::TextEngine &engine, const char *pdfPath, const char *openOptions, int32_t *pageCount)
{
    const bool withoutPassword = isEmpty(openOptions);
    if (withoutPassword && needsUserPassword(engine, pdfPath))
        return passwordRequired(false);
    const int doc = engine.openDocument(pdfPath, withoutPassword ? nullptr : openOptions);
    if (doc < 0) {
        // The reason is read before the second open replaces it.
        std::string reason = engine.errorText();
        if (!withoutPassword && needsUserPassword(engine, pdfPath))
            return passwordRequired(true);
        return {NVPDF_OPEN_FAILED, std::move(reason)};
    }
    const double pages = engine.number(doc, "length:pages");
    std::string reason = pages < 0 ? engine.errorText() : "";
    engine.closeDocument(doc);
    if (pages < 0)
        return {NVPDF_OPEN_FAILED, std::move(reason)};
    *pageCount = static_cast<int32_t>(std::lround(pages));
    return {NVPDF_OK, {}};
}

ProbeResult probeWithEngine(const char *pdfPath, const char *openOptions, int32_t *pageCount)
{
    try {
        std::unique_ptr<nvpdf::TextEngine> engine = nvpdf::TetEngine::create();
        if (!engine)
            return {NVPDF_ENGINE_FAILED, "No engine handle could be made"};
        if (pdfPath == nullptr || pageCount == nullptr)
            return {NVPDF_ENGINE_FAILED, "No PDF or no page count given"};
        return probe(*engine, pdfPath, openOptions, pageCount);
    } catch (...) {
        return {NVPDF_ENGINE_FAILED, "Out of memory"};
    }
}

void copyReason(const std::string &reason, char *to, size_t size)
{
    if (to == nullptr || size == 0)
        return;
    const size_t length = std::min(reason.size(), size - 1);
    std::memcpy(to, reason.data(), length);
    to[length] = '\0';
}

} // namespace

extern "C" NVPDF_API int32_t probePdf(const char *pdfPath, const char *openOptions, int32_t *pageCount)
{
    return probeWithEngine(pdfPath, openOptions, pageCount).code;
}

extern "C" NVPDF_API int32_t probePdfReport(const char *pdfPath, const char *openOptions, int32_t *pageCount,
                                            char *reason, size_t reasonSize)
{
    const ProbeResult result = probeWithEngine(pdfPath, openOptions, pageCount);
    copyReason(result.reason, reason, reasonSize);
    return result.code;
}
