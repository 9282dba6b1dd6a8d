/*
 * Finds the folder of the loaded binary that contains an address, using dladdr and, when it
 * succeeds, realpath.
 */
#include "ModuleFolder.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace nvpdf {

std::string moduleFolderOf(const void *address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
        return {};
    std::string path = info.dli_fname;
    // If realpath fails, the unresolved name from dladdr is kept.
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (resolved)
        path = resolved.get();
    const std::string::size_type slash = path.rfind('/');
    // A name without a slash lies in the current folder; one directly under the root gives "/".
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

} // namespace nvpdf
