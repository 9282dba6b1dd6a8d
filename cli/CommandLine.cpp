/*
 * Turns argv into CliOptions in stages. describeOptions binds each option to a RawOptions field of
 * plain std::string, int or bool values and attaches CLI11 checks and transforms. app.parse fills
 * those fields, and optionsFrom decodes file names and maps the normalised strings to enums.
 * combinationProblem then refuses sets of options that are each valid alone but contradict one
 * another. parseCommandLine never prints or exits itself: help, version and every error come back
 * as a ParsedCommandLine carrying a message and an exit status.
 */
#include "CommandLine.h"

#include "PageList.h"
#include "PathUtils.h"
#include "RunSummary.h"

#include <CLI/CLI.hpp>


#include <map>

namespace {

// Upper bound of -j, enforced by CLI::Range in describeOptions together with the lower bound 1, so
// both 0 and 257 are usage errors.
constexpr int MaxJobs = 256;

// Help footer that parseCommandLine sets. It states limits and formats the code must keep to, such
// as pages 1 to 9999, the jsonl fields and the exit statuses 0, 1 and 2, so a change to any of
// them needs this text changed too.
const char *const Examples = R"help(Each PDF becomes a text file of the same base name with ".txt": beside the
PDF, or in the folder given with -o. Folders given as PATH contribute their
*.pdf files (any letter case); -r adds those of every sub-folder, without
following links to folders.

Page lists are numbers and ranges separated by commas or blanks, such as
"1, 3-5 8"; a range may run backwards ("7-2"); pages beyond the end of a
document are left out. Numbers run from 1 to 9999.

Text files: UTF-8 with a byte order mark and CR LF line ends, or UTF-16
little-endian with a byte order mark. Each paragraph is one line followed by
an empty line; with page markers, a marker line precedes every page.

Encrypted PDFs: the password comes from --password-file (its first line),
else from the environment variable NVPDF_PASSWORD, else it is asked for once,
without echo, when standard input is a terminal. It is never taken as an
argument, because other users could read it in the process list. A PDF that
the password does not open is reported and skipped.

Hostile PDFs: a page that needs more memory than --max-memory or more time
than --page-timeout is stopped and reported, and the rest of its file is
converted. With --isolate the PDFs are converted in child processes (at
most -j, each taking one file after another): a crash, an out-of-memory
kill, or a child still running when its pages' time is up ((pages + 2)
times the page timeout, plus 5 s) costs that file only, which is reported
with the reason, and the child is replaced. Isolation is on by default when
a folder or --files-from is among the sources and the text goes to files.

Progress goes to standard error: one updating line on a terminal, otherwise
one line per file. The summary goes to standard output: "N/M converted" and
every file not converted with the reason. Ctrl-C stops the running files at
their next page and starts no new one; their partial text files are removed.

Streams: "-" as PATH reads one PDF from standard input, and "-o -" writes the
text to standard output (UTF-8 without byte order mark, "\n" line ends; one
PDF only). --format jsonl writes one JSON object per PDF to standard output
instead: {"path", "status" (ok, failed or skipped), "error", "pages": [{"number",
"paragraphs", "ocr"}], "seconds"}. Then the summary goes to standard error too.
--files-from reads more PATHs from FILE ("-": standard input), one a line, or
NUL-separated with -0; the names are taken as they are, never expanded.

Exit status: 0 every file converted (or skipped on request), 1 some file was
not converted, 2 usage error (nothing was converted).

Examples:
  nvpdf2txt report.pdf
      writes report.txt beside report.pdf
  nvpdf2txt -r -o ~/texts ~/papers
      converts every PDF under ~/papers into ~/texts
  nvpdf2txt -p "1-3, 10" --encoding utf-16 --no-page-markers a.pdf b.pdf
      pages 1 to 3 and 10 of two files, in UTF-16, without page markers
  NVPDF_PASSWORD="$(cat secret)" nvpdf2txt -j 4 --on-collision skip scans/
      encrypted scans, four at a time, leaving existing text files alone
  curl -s https://example.com/a.pdf | nvpdf2txt -o - - | grep invoice
      the text of a downloaded PDF, straight into a pipe
  find papers -name '*.pdf' -print0 | nvpdf2txt --files-from - -0 --format jsonl
      one JSON record per PDF found)help";

// Each argument goes through decodeFileName as raw bytes, in order and with duplicates kept, so
// the result lines up one to one with raw.paths.
QStringList decodedPaths(const std::vector<std::string> &paths)
{
    QStringList decoded;
    for (const std::string &path : paths)
        decoded.append(decodeFileName(QByteArray::fromStdString(path)));
    return decoded;
}

// What is wrong with the first bad item of a list that is not a page list.
QString offendingItem(const QString &text)
{
    // The split is on commas only. An empty item is reported before any content check, and the
    // first item that isPageList refuses is the one named.
    for (const QString &item : splitPageListText(text, u',')) {
        if (item.isEmpty())
            return QStringLiteral("a stray comma");
        if (!isPageList(item))
            return QStringLiteral("\"%1\" is not a page (1-9999) or a range of pages such as 3-7").arg(item);
    }
    // Reached when every comma-separated item passes alone but the whole text does not, so no
    // single item can be named.
    return QStringLiteral("it is not a list of pages");
}

// Storage that CLI11 writes into during parse; the initialisers are the values for options not
// given, and parseCommandLine overrides jobs. pageList stays empty when -p is absent, and
// optionsFrom tells the two cases apart with app.count, not by emptiness.
struct RawOptions {
    std::vector<std::string> paths;
    std::string outputFolder;
    std::string pageList; // only when given
    std::string encoding = "utf-8";
    bool pageMarkers = true;
    std::string collision = "rename";
    std::string passwordFile;
    int jobs = 1;
    bool quiet = false;
    bool recursive = false;
    std::string format = "text";
    std::string filesFrom;
    bool nulSeparated = false;
    bool isolate = false;
    std::string maxMemory;
    std::string pageTimeout;
    std::string ocr = "auto";
    std::string ocrLanguages;
};

// These maps feed CLI::IsMember transforms, which replace a case-insensitive match with the key's
// own spelling. Because of that, the at() lookups in optionsFrom find every value that survived
// parsing.
const std::map<std::string, RecordFormat> recordFormats = {{"text", RecordFormat::Text},
                                                            {"jsonl", RecordFormat::JsonLines}};

// Built from the pairs in recognitionModeNames, so the words --ocr accepts are exactly those
// names.
const std::map<std::string, RecognitionMode> recognitionModes(recognitionModeNames.begin(),
                                                              recognitionModeNames.end());

const std::map<std::string, CollisionMode> collisionModes = {
    {"rename", CollisionMode::Rename}, {"overwrite", CollisionMode::Overwrite}, {"skip", CollisionMode::Skip}};

// Every option stores through a reference into raw, so raw must outlive app.parse. Each check
// lambda returns an empty string to accept its text, and otherwise the message that CLI11 raises
// as a ParseError.
void describeOptions(CLI::App &app, RawOptions &raw)
{
    // type_name("") keeps the help from printing a type placeholder after PATH.
    app.add_option("PATH", raw.paths, "PDF files and folders of PDF files; - reads a PDF from standard input")
        ->type_name("");
    app.add_option("-o,--output", raw.outputFolder,
                   "Folder for the text files, created when missing (default: beside each PDF); "
                   "- writes the text to standard output")
        ->option_text("DIR");
    app.add_option("--format", raw.format,
                   "text (default) or jsonl: one JSON object per PDF on standard output")
        ->transform(CLI::IsMember(recordFormats, CLI::ignore_case))
        ->option_text("FORM");
    // The option is kept so that -0 can declare it with needs(); -0 without --files-from is then a
    // parse error.
    CLI::Option *filesFrom =
        app.add_option("--files-from", raw.filesFrom, "Read more PATHs from FILE, one a line; - is standard input")
            ->option_text("FILE");
    app.add_flag("-0,--null", raw.nulSeparated, "The --files-from list is separated by NUL characters")
        ->needs(filesFrom);
    // The check converts with fromLocal8Bit, as optionsFrom does, so the text checked is the text
    // later used.
    app.add_option("-p,--pages", raw.pageList, "Pages to convert, such as \"1, 3-5 8\" (default: all pages)")
        ->check([](const std::string &text) { return pageListProblem(QString::fromLocal8Bit(text)).toStdString(); })
        ->option_text("LIST");
    // The transform folds "UTF-16" into "utf-16", which is what optionsFrom compares against with
    // ==.
    app.add_option("--encoding", raw.encoding, "Encoding of the text files: utf-8 (default) or utf-16")
        ->transform(CLI::IsMember({"utf-8", "utf-16"}, CLI::ignore_case))
        ->option_text("ENC");
    // One flag with a negated name, so that the last of the two given wins.
    app.add_flag("--page-markers,!--no-page-markers", raw.pageMarkers,
                 "Write a marker line before each page's text, or not (default: write it)");
    // Accepts rename, overwrite or skip in any letter case; the default "rename" matches
    // CliOptions' CollisionMode::Rename.
    app.add_option("--on-collision", raw.collision,
                   "When the text file exists already: rename (default; report_1.txt, report_2.txt, ...), "
                   "overwrite, or skip the PDF")
        ->transform(CLI::IsMember(collisionModes, CLI::ignore_case))
        ->option_text("MODE");
    app.add_option("--password-file", raw.passwordFile,
                   "Read the password of encrypted PDFs from the first line of FILE")
        ->option_text("FILE");
    // The default comes from parseCommandLine's defaultJobs. The range check applies only to a
    // value given on the command line.
    app.add_option("-j,--jobs", raw.jobs, "Files converted at the same time (default: the number of cores)")
        ->check(CLI::Range(1, MaxJobs))
        ->option_text("N");
    app.add_option("--ocr", raw.ocr,
                   "Recognise the text of page images: auto (default; pages without a usable text layer), "
                   "never, or always")
        ->transform(CLI::IsMember(recognitionModes, CLI::ignore_case))
        ->option_text("MODE");
    // An empty std::string means accepted, as CLI11 expects. The option is checked only when
    // given, so its empty default never reaches isLanguageList.
    app.add_option("--ocr-lang", raw.ocrLanguages,
                   "Recognition languages, such as eng+chi_sim (default: chosen per page among English, "
                   "German, French, Spanish and Chinese)")
        ->check([](const std::string &text) {
            return isLanguageList(QString::fromStdString(text))
                       ? std::string()
                       : "invalid language list \"" + text + "\": names such as eng or chi_sim joined by +";
        })
        ->option_text("LIST");
    app.add_flag("-q,--quiet", raw.quiet, "Show no progress");
    app.add_flag("-r,--recursive", raw.recursive, "Include the PDFs in sub-folders of folders given");
    // A flag pair like --page-markers, where the last one given wins. raw.isolate's false default
    // cannot tell --no-isolate from absence, so optionsFrom counts both names.
    app.add_flag("--isolate,!--no-isolate", raw.isolate,
                 "Convert each PDF in a child process, so a crash or a hang costs that file only "
                 "(default: on for folders and --files-from, off for single files and streams)");
    // The value stays text. It is checked here so that limitOpenOptions can pass it to the engine
    // unchanged; 0 is a valid value meaning no limit.
    app.add_option("--max-memory", raw.maxMemory,
                   "Memory the engine may hold for one PDF, such as 512M or 2G; 0: no limit (default: 2G)")
        ->check([](const std::string &text) { return memoryLimitProblem(QString::fromStdString(text)).toStdString(); })
        ->option_text("SIZE");
    // Same pattern as --max-memory. The accepted text becomes both an engine option and, through
    // pageSeconds, the per-page time.
    app.add_option("--page-timeout", raw.pageTimeout,
                   "Seconds one page may take, such as 60 or 0.5; 0: no limit (default: 60)")
        ->check([](const std::string &text) { return pageTimeoutProblem(QString::fromStdString(text)).toStdString(); })
        ->option_text("SECONDS");
}

// Runs only after a successful parse, so every enum lookup finds its key. The string fields are
// converted without further checks, because the check lambdas already ran on them.
CliOptions optionsFrom(const CLI::App &app, const RawOptions &raw)
{
    CliOptions options;
    options.paths = decodedPaths(raw.paths);
    options.outputFolder = decodeFileName(QByteArray::fromStdString(raw.outputFolder));
    // pageList stays nullopt, meaning all pages, unless -p appeared; a given list is known valid
    // from its check.
    if (app.count("--pages") > 0)
        options.pageList = QString::fromLocal8Bit(raw.pageList);
    options.utf16 = raw.encoding == "utf-16";
    options.pageMarkers = raw.pageMarkers;
    options.collision = collisionModes.at(raw.collision);
    options.passwordFile = decodeFileName(QByteArray::fromStdString(raw.passwordFile));
    options.jobs = raw.jobs;
    options.quiet = raw.quiet;
    options.recursive = raw.recursive;
    options.format = recordFormats.at(raw.format);
    options.filesFrom = decodeFileName(QByteArray::fromStdString(raw.filesFrom));
    options.nulSeparated = raw.nulSeparated;
    // isolate stays nullopt when neither flag appeared, leaving the choice to the run's sources.
    if (app.count("--isolate") + app.count("--no-isolate") > 0)
        options.isolate = raw.isolate;
    // Both limits are copied as the text given; empty means the option was absent.
    options.limits = {QString::fromStdString(raw.maxMemory), QString::fromStdString(raw.pageTimeout)};
    options.recognition = {recognitionModes.at(raw.ocr), QString::fromStdString(raw.ocrLanguages)};
    return options;
}

// What the options contradict; empty when nothing.
QString combinationProblem(const CliOptions &options)
{
    // Checks run in order and the first failure is returned. For example, PATH "-" together with
    // "--files-from -" counts 2 readers of standard input and fails at the second check.
    if (options.paths.isEmpty() && options.filesFrom.isEmpty())
        return QStringLiteral("no PDF given: name PATHs or --files-from");
    if (options.paths.count(kStandardStream) + (options.filesFrom == kStandardStream ? 1 : 0) > 1)
        return QStringLiteral("standard input can be read only once");
    // jsonl always writes to standard output, so an -o folder is refused while "-o -" is allowed.
    if (options.format == RecordFormat::JsonLines && !options.outputFolder.isEmpty()
        && options.outputFolder != kStandardStream)
        return QStringLiteral("--format jsonl writes to standard output, so -o takes only -");
    // A PDF read from standard input has no folder beside it for a text file, so it needs one of
    // the two standard-output forms.
    if (options.paths.contains(kStandardStream) && !writesToStandardOutput(options))
        return QStringLiteral("a PDF from standard input needs -o - or --format jsonl");
    // Any standard-output run, whether -o - or jsonl, refuses --encoding utf-16.
    if (writesToStandardOutput(options) && options.utf16)
        return QStringLiteral("standard output gets UTF-8 only");
    return {};
}

// No options, ExitUsageError, and a message with the program prefix and a pointer to --help, meant
// for standard error.
ParsedCommandLine usageError(const std::string &problem)
{
    return {std::nullopt, ExitUsageError, "nvpdf2txt: " + problem + "\nRun nvpdf2txt --help for the options.\n"};
}

} // namespace

// True for "-o -" and for jsonl with or without -o, since combinationProblem allows jsonl only
// with no -o or "-o -".
bool writesToStandardOutput(const CliOptions &options)
{
    return options.outputFolder == kStandardStream || options.format == RecordFormat::JsonLines;
}

// An empty split is reported as an empty list before isPageList runs, so offendingItem only ever
// sees text with at least one item.
QString pageListProblem(const QString &text)
{
    if (splitPageListText(text, u',').isEmpty())
        return QStringLiteral("the page list is empty");
    if (isPageList(text))
        return {};
    return QStringLiteral("invalid page list \"%1\": %2").arg(text, offendingItem(text));
}

// The help and version requests end with ExitAllConverted and their text for standard output;
// every parse or combination error ends with ExitUsageError.
ParsedCommandLine parseCommandLine(int argc, const char *const *argv, int defaultJobs)
{
    CLI::App app("Converts PDF files into plain-text files.", "nvpdf2txt");
    app.set_version_flag("--version", std::string("nvpdf2txt ") + NV_VERSION);
    app.footer(Examples);
    // Widens the option-name column of the help to 30 characters.
    app.get_formatter()->column_width(30);
    RawOptions raw;
    // Set before describeOptions binds raw.jobs, so this value is the -j default and CLI11 can
    // show it in the help.
    raw.jobs = defaultJobs;
    describeOptions(app, raw);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        return {std::nullopt, ExitAllConverted, app.help()};
    } catch (const CLI::CallForVersion &version) {
        return {std::nullopt, ExitAllConverted, std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError &error) {
        return usageError(error.what());
    }
    // Combination checks need the converted options, so they run only after a parse without
    // errors.
    CliOptions options = optionsFrom(app, raw);
    if (const QString problem = combinationProblem(options); !problem.isEmpty())
        return usageError(problem.toStdString());
    return {std::move(options), ExitAllConverted, {}};
}
