#pragma once

#include <string>
#include <string_view>

namespace nvpdf {

// Option texts that getText hands to the engine. Values are
// quoted as the engine's option lists expect: wrapped in braces, with "\",
// "{" and "}" inside escaped by a backslash.

// "searchpath={{FOLDER/resource/cmap}}", FOLDER being the library's folder.
std::string searchPathOption(std::string_view libraryFolder);

// The per-page open: "tetml={} " (trailing blank included),
// then openOptions when it is neither null nor empty.
std::string perPageOpenOptions(const char *openOptions);

// The characters "\", "{" and "}" of text, each preceded by a backslash.
std::string escapeBraced(std::string_view text);

} // namespace nvpdf
