// getText on a PDF given as bytes: written to a file in a folder of this
// process, converted with small limits so that no input can stall the run.
#include "nvpdf.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string &workFolder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/fuzz_gettext.XXXXXX";
        if (::mkdtemp(name) == nullptr)
            std::abort();
        return std::string(name);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string pdf = workFolder() + "/in.pdf";
    const std::string txt = workFolder() + "/out.txt";
    std::FILE *file = std::fopen(pdf.c_str(), "wb");
    if (file == nullptr)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    PageRange ranges[] = {{1, 8}};
    const std::int32_t noCancel = 0;
    NvpdfReport report{};
    const std::int32_t result = getTextReport(pdf.c_str(), txt.c_str(), ranges, 1,
                                              "maxmemory=256M pagetimeout=1", &noCancel, NVPDF_REPLACE_EXISTING,
                                              &report, 1, size % 2);
    if (result < NVPDF_OK || result > NVPDF_CANCELLED)
        std::abort();
    ::unlink(txt.c_str());
    return 0;
}
