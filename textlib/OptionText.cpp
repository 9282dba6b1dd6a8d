/*
 * Builds engine option texts, with braces and backslashes in values escaped.
 */
#include "OptionText.h"

namespace nvpdf {

std::string escapeBraced(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string searchPathOption(std::string_view libraryFolder)
{
    // For example, the folder "/a{b" gives "searchpath={{/a\{b/resource/cmap}}".
    return "searchpath={{" + escapeBraced(libraryFolder) + "/resource/cmap}}";
}

std::string perPageOpenOptions(const char *openOptions)
{
    // The blank separates the caller's options.
    std::string options = "tetml={} ";
    if (openOptions != nullptr)
        options += openOptions;
    return options;
}

} // namespace nvpdf
