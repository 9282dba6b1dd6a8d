// The engine's option lists and the values of its limit options, from any
// bytes: parsing must end, and a quoted value must parse back unchanged.
#include "LimitOptions.h"
#include "OptionList.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::string error;
    if (auto list = tet::OptionList::parse(text, &error)) {
        tet::parseByteCount(list->value("maxmemory"));
        tet::parseSeconds(list->value("pagetimeout"));
    }
    tet::parseByteCount(text);
    tet::parseSeconds(text);
    const auto quoted = tet::OptionList::parse("password=" + tet::OptionList::quote(text));
    if (!quoted || quoted->value("password") != text)
        std::abort();
    return 0;
}
