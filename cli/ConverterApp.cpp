#include "ConverterApp.h"

#include "BatchConversion.h"
#include "EngineLimits.h"
#include "GivenPassword.h"
#include "Interrupt.h"
#include "OutputFolder.h"
#include "PathList.h"
#include "PathUtils.h"
#include "RunSummary.h"
#include "SourceCollector.h"
#include "StreamOutput.h"
#include "TerminalPassword.h"


#include <algorithm>
#include <cstdio>
#include <thread>
#include <variant>

#include <unistd.h>

namespace {

int usageError(const QString &message)
{
    std::fprintf(stderr, "nvpdf2txt: %s\n", message.toLocal8Bit().constData());
    return ExitUsageError;
}

// Everything that can be wrong before the first file starts; empty when
// nothing is.
QString startProblem(const CliOptions &options, const CollectedSources &sources, const GivenPassword &password)
{
    if (!password.error.isEmpty())
        return password.error;
    if (!sources.missing.isEmpty())
        return QStringLiteral("no such file or folder: %1").arg(sources.missing.join(QStringLiteral(", ")));
    if (options.outputFolder == kStandardStream) {
        if (options.format == RecordFormat::Text && sources.pdfs.size() > 1)
            return QStringLiteral("-o - takes one PDF; --format jsonl takes several");
    } else if (!options.outputFolder.isEmpty()) {
        return outputFolderProblem(options.outputFolder);
    }
    return {};
}

// The PATH arguments followed by the --files-from list, with "-" replaced by
// the kept copy of standard input (the options allow "-" only with a
// stream); an error text when one cannot be read.
std::variant<QStringList, QString> sourcePaths(const CliOptions &options, std::optional<StreamOutput> &stream)
{
    QStringList paths = options.paths;
    if (!options.filesFrom.isEmpty()) {
        const std::optional<QByteArray> list = readWholeInput(options.filesFrom);
        if (!list)
            return QStringLiteral("cannot read the list of PDFs %1").arg(options.filesFrom);
        paths += pathsFromList(*list, options.nulSeparated);
    }
    if (const qsizetype index = paths.indexOf(kStandardStream); index >= 0) {
        const std::optional<QByteArray> pdf = readWholeInput(kStandardStream);
        const std::optional<QString> copy = pdf && stream ? stream->keepStandardInput(*pdf) : std::nullopt;
        if (!copy)
            return QStringLiteral("cannot read a PDF from standard input");
        paths[index] = *copy;
    }
    return paths;
}

// Each file in a child process by default where many files come: from a
// folder or a list, into text files. A single file or a stream gains little
// and would pay for a process more.
bool isolates(const CliOptions &options)
{
    if (options.isolate)
        return *options.isolate;
    if (writesToStandardOutput(options))
        return false;
    return !options.filesFrom.isEmpty()
           || std::any_of(options.paths.begin(), options.paths.end(),
                          [](const QString &path) { return pathKind(path) == PathKind::Folder; });
}

std::vector<FileReport> convertAll(const CliOptions &options, std::vector<ConversionJob> jobs,
                                   const GivenPassword &given, RunControl &control, const FileDoneHandler &onFileDone)
{
    PasswordBroker passwords(given.password, canPromptForPassword());
    // Records split the text into pages at the markers.
    const bool markers = options.pageMarkers || options.format == RecordFormat::JsonLines;
    ConversionSettings settings;
    settings.pageList = options.pageList;
    settings.utf16 = options.utf16;
    settings.pageMarkers = markers;
    settings.recognition = options.recognition;
    settings.limitOptions = limitOpenOptions(options.limits);
    settings.pageSeconds = pageSeconds(options.limits);
    if (isolates(options)) {
        settings.workerProgram = "/proc/self/exe"; // this very program, wherever it was started from
        // Children that fill every core would each add a read-ahead thread.
        if (std::min<std::size_t>(options.jobs, jobs.size()) >= std::max(std::thread::hardware_concurrency(), 1u))
            appendOpenOptions(settings.limitOptions, kOwnThreadOnly);
    }
    const auto display = makeProgressDisplay(options.quiet, isatty(STDERR_FILENO) == 1, stderr);
    const auto askPassword = [&control] {
        return readPasswordFromTerminal(QStringLiteral("Password for the encrypted PDFs (Enter skips them): "),
                                        *control.stopFlag());
    };
    return convertBatch(std::move(jobs), settings, passwords, control, options.jobs, *display, askPassword,
                        onFileDone);
}

// Converts the PDFs into text files, or into the stream when there is one.
std::vector<FileReport> convertSources(const CliOptions &options, const QStringList &pdfs,
                                       std::optional<StreamOutput> &stream, const GivenPassword &given,
                                       RunControl &control)
{
    if (!stream) {
        const auto exists = [](const QString &name) { return pathExists(name); };
        return convertAll(options, buildJobs(pdfs, options.outputFolder, options.collision, exists), given,
                          control, nullptr);
    }
    std::vector<FileReport> reports = convertAll(options, stream->jobsFor(pdfs), given, control,
                                                 [&stream](const FileReport &report) { return stream->write(report); });
    for (FileReport &report : reports)
        report = stream->shown(report);
    return reports;
}

} // namespace

int runConverter(const CliOptions &options)
{
    installInterruptHandler();
    // Ctrl-C stops the run: its stop flag is the one the handler sets.
    RunControl control(&interruptFlag());
    const int32_t &cancelFlag = *control.stopFlag();
    std::optional<StreamOutput> stream;
    if (writesToStandardOutput(options) && !stream.emplace(options.format, stdout).isValid())
        return usageError(QStringLiteral("cannot make a temporary folder for the text"));
    const std::variant<QStringList, QString> paths = sourcePaths(options, stream);
    if (const QString *problem = std::get_if<QString>(&paths))
        return usageError(*problem);
    const GivenPassword given = givenPassword(options.passwordFile);
    const CollectedSources sources =
        collectSources(std::get<QStringList>(paths), options.recursive, FlagCancelSource(cancelFlag));
    if (const QString problem = startProblem(options, sources, given); !problem.isEmpty())
        return usageError(problem);
    // With the text on standard output, everything else goes to standard error.
    std::FILE *summaryStream = stream ? stderr : stdout;
    if (sources.cancelled) {
        std::fputs("Interrupted while looking for PDF files: nothing converted\n", summaryStream);
        return ExitSomeFailed;
    }

    const std::vector<FileReport> reports = convertSources(options, sources.pdfs, stream, given, control);
    // Names are written back as the bytes they were read as.
    std::fputs(encodeFileName(summaryText(reports, options.recognition.mode, sources.unreadable)).constData(),
               summaryStream);
    return exitStatus(reports, sources.unreadable);
}
