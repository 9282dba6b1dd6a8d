#pragma once

#include "ConversionJob.h"
#include "FileReport.h"
#include "Recognition.h"

#include <QString>
#include <QStringList>

#include <vector>

// The steps of a batch that a cluster spreads over machines: planning on
// the client, one file on a worker, the summary back on the client. Each is
// the command line's own, so the files and the summary are the same.

// The jobs nvpdf2txt -o outputFolder [-r] would run for paths (renaming on
// a name collision, its default), and the paths that name nothing.
struct BatchPlan {
    std::vector<ConversionJob> jobs;
    QStringList missing;
};

BatchPlan planBatch(const QStringList &paths, const QString &outputFolder, bool recursive);

// nvpdf2txt's default: pages without a usable text layer are recognised.
inline const Recognition batchRecognition{RecognitionMode::Auto, {}};

// Probes and converts one planned job as nvpdf2txt's isolated workers do
// (UTF-8, page markers, all pages, no password, batchRecognition, no
// read-ahead thread).
FileReport convertPlannedJob(ConversionJob job);
