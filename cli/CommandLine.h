#pragma once

#include "CollisionMode.h"
#include "EngineLimits.h"
#include "Recognition.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// What goes to standard output when the text does: the text itself, or one
// JSON object per source file.
enum class RecordFormat { Text, JsonLines };

inline const QString kStandardStream = QStringLiteral("-");

// Everything the command line chose.
struct CliOptions {
    QStringList paths;               // PDFs and folders; "-" reads one PDF from standard input
    QString outputFolder;            // empty: beside each source; "-": standard output
    std::optional<QString> pageList; // a valid page list; none: all pages
    bool utf16 = false;
    bool pageMarkers = true;
    CollisionMode collision = CollisionMode::Rename;
    QString passwordFile;
    int jobs = 1;
    bool quiet = false;
    bool recursive = false;
    RecordFormat format = RecordFormat::Text;
    QString filesFrom;               // a file listing more sources; "-": standard input
    bool nulSeparated = false;       // that list is separated by NUL, not line feeds
    std::optional<bool> isolate;     // each file in a child process; none: decided by the sources
    EngineLimits limits;
    Recognition recognition{RecognitionMode::Auto, {}};
};

// Whether the text goes to standard output instead of text files.
bool writesToStandardOutput(const CliOptions &options);

// The result of reading the command line: options to run with, or a text to
// print and the exit status to end with (help, version, usage error).
struct ParsedCommandLine {
    std::optional<CliOptions> options;
    int exitStatus = 0;
    std::string message; // for stdout when exitStatus is 0, else for stderr
};

// defaultJobs is what -j means when it is not given (the number of cores).
ParsedCommandLine parseCommandLine(int argc, const char *const *argv, int defaultJobs);

// Why text is not a page list, naming the offending item; empty when it is
// one. An empty list is refused too: it would convert no page at all.
QString pageListProblem(const QString &text);
