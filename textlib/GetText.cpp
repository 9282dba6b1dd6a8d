// The one export of libnvpdf.so.
#include "nvpdf.h"

#include "Conversion.h"
#include "ModuleFolder.h"
#include "TetEngine.h"

extern "C" NVPDF_API int32_t getText(const char *pdfPath, const char *txtPath, PageRange *ranges, int32_t rangeCount,
                                     const char *openOptions, const int32_t *cancelFlag, int32_t /*reserved1*/,
                                     const char * /*reserved2*/, int32_t writePageMarker, int32_t utf16Output)
{
    try {
        nvpdf::ConversionRequest request;
        request.pdfPath = pdfPath;
        request.txtPath = txtPath;
        request.ranges = ranges;
        request.rangeCount = rangeCount;
        request.openOptions = openOptions;
        request.cancelFlag = cancelFlag;
        request.writePageMarker = writePageMarker != 0;
        request.utf16Output = utf16Output != 0;
        request.libraryFolder = nvpdf::moduleFolderOf(reinterpret_cast<const void *>(&getText));
        return nvpdf::convertDocument(request, [] { return nvpdf::TetEngine::create(); });
    } catch (...) {
        // Nothing may escape a C function. The page step keeps single pages
        // from failing the call, so this is only reached when memory runs out
        // before the pages are walked; everything acquired is already released.
        return NVPDF_ENGINE_FAILED;
    }
}
