#include "BatchSteps.h"

#include "BatchConversion.h"
#include "EngineLimits.h"
#include "FileConverter.h"
#include "Interrupt.h"
#include "PasswordBroker.h"
#include "PdfPreparer.h"
#include "SourceCollector.h"

#include <QFileInfo>

BatchPlan planBatch(const QStringList &paths, const QString &outputFolder, bool recursive)
{
    const std::int32_t neverCancelled = 0;
    const CollectedSources sources = collectSources(paths, recursive, FlagCancelSource(neverCancelled));
    return {buildJobs(sources.pdfs, outputFolder, CollisionMode::Rename,
                      [](const QString &name) { return QFileInfo::exists(name); }),
            sources.missing};
}

FileReport convertPlannedJob(ConversionJob job)
{
    PasswordBroker noPassword(std::nullopt, false);
    job.recognition = batchRecognition;
    if (std::optional<FileReport> ended = preparePdfJob(job, std::nullopt, noPassword))
        return *ended;
    // A cluster runs a worker process per core: a read-ahead thread in each
    // would only compete with the other workers for the cores.
    appendOpenOptions(job.openOptions, kOwnThreadOnly);
    return convertJob(job, TextFormat{true, false}, nullptr);
}
