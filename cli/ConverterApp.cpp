#include "ConverterApp.h"

#include "BatchConversion.h"
#include "GivenPassword.h"
#include "Interrupt.h"
#include "OutputFolder.h"
#include "RunSummary.h"
#include "SourceCollector.h"
#include "TerminalPassword.h"

#include <QFileInfo>

#include <cstdio>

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
    if (!options.outputFolder.isEmpty())
        return outputFolderProblem(options.outputFolder);
    return {};
}

std::vector<FileReport> convertAll(const CliOptions &options, std::vector<ConversionJob> jobs,
                                   const GivenPassword &given, RunControl &control)
{
    PasswordBroker passwords(given.password, canPromptForPassword());
    const ConversionSettings settings{options.pageList, options.utf16, options.pageMarkers};
    const auto display = makeProgressDisplay(options.quiet, isatty(STDERR_FILENO) == 1, stderr);
    return convertBatch(std::move(jobs), settings, passwords, control, options.jobs, *display, [&control] {
        return readPasswordFromTerminal(QStringLiteral("Password for the encrypted PDFs (Enter skips them): "),
                                        *control.stopFlag());
    });
}

} // namespace

int runConverter(const CliOptions &options)
{
    installInterruptHandler();
    // Ctrl-C stops the run: its stop flag is the one the handler sets.
    RunControl control(&interruptFlag());
    const int32_t &cancelFlag = *control.stopFlag();
    const GivenPassword given = givenPassword(options.passwordFile);
    const CollectedSources sources = collectSources(options.paths, options.recursive, FlagCancelSource(cancelFlag));
    if (const QString problem = startProblem(options, sources, given); !problem.isEmpty())
        return usageError(problem);
    if (sources.cancelled) {
        std::fputs("Interrupted while looking for PDF files: nothing converted\n", stdout);
        return ExitSomeFailed;
    }

    const std::vector<ConversionJob> jobs = buildJobs(sources.pdfs, options.outputFolder, options.collision,
                                                      [](const QString &name) { return QFileInfo::exists(name); });
    const std::vector<FileReport> reports = convertAll(options, jobs, given, control);
    std::fputs(summaryText(reports).toLocal8Bit().constData(), stdout);
    return exitStatus(reports);
}
