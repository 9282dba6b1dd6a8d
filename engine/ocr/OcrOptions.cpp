/*
 * Parses the ocr and ocrlanguages option values into OcrOptions and derives the language sets and
 * model files recognition uses. Languages arrive "+"-joined and are split, then each name is
 * checked against a plain model-name pattern before use. With no languages given, languageSets
 * offers a Latin set and a Chinese set to try in turn, and modelsNeeded lists every model of both
 * plus the detection model.
 */
#include "OcrOptions.h"

#include <algorithm>
#include <cctype>

namespace tet {
namespace {

bool isModelName(const std::string &name)
{
    // Letters, digits and "_" only, so no "/" or "." can turn a name into a path; 32 characters at
    // most.
    return !name.empty() && name.size() <= 32
           && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::optional<OcrMode> modeFrom(const std::string &text)
{
    // An empty value counts as never.
    if (text.empty() || text == "never")
        return OcrMode::Never;
    if (text == "auto")
        return OcrMode::Auto;
    if (text == "always")
        return OcrMode::Always;
    return std::nullopt;
}

std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = text.find('+', start);
        // With no "+" left, npos - start takes the rest of the text; "eng++deu" or a trailing "+"
        // gives an empty name that isModelName rejects.
        parts.push_back(text.substr(start, plus - start));
        if (plus == std::string::npos)
            return parts;
        start = plus + 1;
    }
}

// Accented Latin first: an English model earlier in the list reads "ä" as
// "a", while the German and French models read English words well.
const std::vector<std::string> LatinLanguages = {"deu", "fra", "spa", "eng"};
const std::vector<std::string> HanLanguages = {"chi_sim", "eng"};
const std::string DetectionModel = "osd";

std::string joined(const std::vector<std::string> &languages)
{
    std::string text;
    // {"deu", "fra"} gives "deu+fra".
    for (const std::string &language : languages)
        text += (text.empty() ? "" : "+") + language;
    return text;
}

} // namespace

std::vector<std::string> OcrOptions::languageSets() const
{
    if (!languages.empty())
        return {joined(languages)};
    return {joined(LatinLanguages), joined(HanLanguages)};
}

std::vector<std::string> OcrOptions::modelsNeeded() const
{
    std::vector<std::string> models = languages;
    if (models.empty()) {
        models = LatinLanguages;
        // Only chi_sim is taken from the Chinese set since eng is already there: {"chi_sim",
        // "deu", "fra", "spa", "eng"}.
        models.insert(models.begin(), HanLanguages.front());
    }
    // Added even when languages were given, so the detection model is always checked for.
    models.push_back(DetectionModel);
    return models;
}

std::optional<OcrOptions> OcrOptions::from(const OptionList &options, std::string *error)
{
    OcrOptions ocr;
    const auto mode = modeFrom(options.value("ocr"));
    if (!mode) {
        *error = "Option ocr must be never, auto or always, not '" + options.value("ocr") + "'";
        return std::nullopt;
    }
    ocr.mode = *mode;
    const std::string languages = options.value("ocrlanguages");
    // No languages keeps the two default sets.
    if (languages.empty())
        return ocr;
    ocr.languages = split(languages);
    for (const std::string &name : ocr.languages) {
        if (!isModelName(name)) {
            *error = "Option ocrlanguages holds '" + languages
                     + "'; expected language names such as eng or chi_sim joined by '+'";
            return std::nullopt;
        }
    }
    return ocr;
}

} // namespace tet
