#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// When pages have their text recognised from the page image.
enum class RecognitionMode {
    Never,  // text layers only
    Auto,   // pages without a usable text layer
    Always, // every page
};

// The modes by the names the command line, the Python module and the
// engine's open option use.
inline constexpr std::array<std::pair<const char *, RecognitionMode>, 3> recognitionModeNames{{
    {"never", RecognitionMode::Never},
    {"auto", RecognitionMode::Auto},
    {"always", RecognitionMode::Always},
}};

// The text-recognition choice of a run, as the engine's open options.
struct Recognition {
    RecognitionMode mode = RecognitionMode::Never;
    QString languages; // model names joined by '+', such as "eng+chi_sim"; empty: the engine's choice

    // "ocr=auto ocrlanguages={eng}"; the languages must pass isLanguageList.
    QByteArray openOptions() const;
};

// "never", "auto" or "always"; nothing for any other text.
std::optional<RecognitionMode> recognitionModeFrom(const QString &text);

// Model names of letters, digits and '_' joined by '+', so that a list can
// never reach outside its option value or the model folders.
bool isLanguageList(const QString &text);
