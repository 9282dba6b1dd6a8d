#pragma once

#include "OptionList.h"

#include <optional>
#include <string>
#include <vector>

namespace tet {

enum class OcrMode { Never, Auto, Always };

// How an open wants pages without usable text treated: "ocr=never|auto|always"
// and "ocrlanguages={eng+deu}" (Tesseract language names joined by "+", in
// the order Tesseract tries them). No languages means a choice per page
// between a Latin and a Chinese set.
struct OcrOptions {
    OcrMode mode = OcrMode::Never;
    std::vector<std::string> languages;

    bool operator==(const OcrOptions &) const = default;

    // nullopt with *error set for an unknown mode or a language name that is
    // not a plain model name (letters, digits and "_"), so that a name can
    // never reach outside the language data folder.
    static std::optional<OcrOptions> from(const OptionList &options, std::string *error);

    // The language sets a page is read with, each "+"-joined, in the order
    // they are tried: the languages asked for, else one set for Latin
    // scripts and one for Chinese.
    std::vector<std::string> languageSets() const;
    // Every model recognition may load, detection's own included.
    std::vector<std::string> modelsNeeded() const;
};

} // namespace tet
