/*
 * Finds a folder holding a recognition model file for each language asked for, trying folders in
 * the order given and taking the first that holds them all. When none does, it names in *error the
 * languages found in no folder and the Debian packages that would install them, or, if every
 * language is somewhere but no folder holds all, says so; error must not be null.
 */
#include "LanguageData.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tet {
namespace {

bool hasModel(const std::string &folder, const std::string &language)
{
    std::error_code ignored;
    // The error_code overload makes an unreadable or missing path count as no model instead of
    // throwing.
    return std::filesystem::is_regular_file(folder + "/" + language + ".traineddata", ignored);
}

// Debian names a model's package after the model, with "-" for "_".
std::string packageOf(std::string language)
{
    std::replace(language.begin(), language.end(), '_', '-');
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "chi_sim" gives "tesseract-ocr-chi-sim".
    return "tesseract-ocr-" + language;
}

} // namespace

std::vector<std::string> installedModelFolders()
{
    return {"/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tesseract-ocr/4.00/tessdata",
            "/usr/local/share/tessdata", "/usr/share/tessdata"};
}

std::optional<std::string> modelFolderFor(const std::vector<std::string> &languages,
                                          const std::vector<std::string> &folders, std::string *error)
{
    for (const std::string &folder : folders) {
        if (std::all_of(languages.begin(), languages.end(), [&](const auto &l) { return hasModel(folder, l); }))
            return folder;
    }
    std::string missing, packages;
    for (const std::string &language : languages) {
        if (std::any_of(folders.begin(), folders.end(), [&](const auto &f) { return hasModel(f, language); }))
            continue;
        if (!missing.empty()) {
            missing += ", ";
            packages += ' ';
        }
        missing += language;
        packages += packageOf(language);
    }
    if (missing.empty())
        *error = "Text recognition: no folder holds the models of all the languages asked for together";
    else
        *error = "Text recognition: no language data for " + missing + "; install " + packages;
    return std::nullopt;
}

} // namespace tet
