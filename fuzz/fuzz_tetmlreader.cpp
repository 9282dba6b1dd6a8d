// The TETML reader over any bytes, writing both output forms.
#include "TetmlReader.h"
#include "TextFileWriter.h"

#include <fcntl.h>

#include <cstdint>
#include <string>

namespace {

void readInto(const std::string &tetml, nvpdf::OutputForm form)
{
    auto out = nvpdf::TextFileWriter::create(::open("/dev/null", O_WRONLY | O_CLOEXEC), form);
    if (!out)
        return;
    nvpdf::TetmlReader reader;
    out->writeByteOrderMark();
    reader.writePage(tetml.c_str(), *out);
    out->finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string tetml(reinterpret_cast<const char *>(data), size);
    readInto(tetml, nvpdf::OutputForm::Utf8);
    readInto(tetml, nvpdf::OutputForm::Utf16Le);
    return 0;
}
