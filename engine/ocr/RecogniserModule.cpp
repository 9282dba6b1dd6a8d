#include "RecogniserModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace tet {
namespace {

struct LoadedFactory {
    RecogniserFactory *create = nullptr;
    std::string error;
};

// The module beside the library (or program) holding this code first, where
// an installation puts it; then the library search path, which is how a
// test program linked with the engine's parts finds it in the build tree.
void *openModule(std::string *error)
{
    Dl_info self{};
    if (dladdr(reinterpret_cast<const void *>(&loadRecogniser), &self) != 0 && self.dli_fname != nullptr) {
        const auto beside = std::filesystem::path(self.dli_fname).parent_path() / RecogniserModuleName;
        if (void *module = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
    }
    if (void *module = dlopen(RecogniserModuleName, RTLD_NOW | RTLD_LOCAL))
        return module;
    const char *reason = dlerror();
    *error = std::string("Text recognition is not available: ") + (reason != nullptr ? reason : RecogniserModuleName);
    return nullptr;
}

LoadedFactory loadFactory()
{
    LoadedFactory loaded;
    void *module = openModule(&loaded.error);
    if (module == nullptr)
        return loaded;
    loaded.create = reinterpret_cast<RecogniserFactory *>(dlsym(module, RecogniserFactoryName));
    if (loaded.create == nullptr)
        loaded.error = std::string("Text recognition is not available: ") + RecogniserModuleName + " lacks "
                       + RecogniserFactoryName;
    return loaded;
}

} // namespace

std::unique_ptr<TextRecogniser> loadRecogniser(const OcrOptions &options, SpareCores *cores, std::string *error)
{
    // Loaded once for the process, by whichever thread asks first.
    static const LoadedFactory factory = loadFactory();
    if (factory.create == nullptr) {
        *error = factory.error;
        return nullptr;
    }
    std::unique_ptr<TextRecogniser> recogniser(factory.create(options, cores));
    if (!recogniser)
        *error = "Text recognition could not be started";
    return recogniser;
}

} // namespace tet
