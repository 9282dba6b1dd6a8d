#pragma once

#include <string>

namespace nvpdf {

// The folder of the binary (shared library or program) that contains
// address, found with dladdr and made absolute and free of symbolic links
// when possible; "" when it cannot be found. Linux paths have no 260-byte
// limit, so none is applied.
std::string moduleFolderOf(const void *address);

} // namespace nvpdf
