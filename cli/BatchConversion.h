#pragma once

#include "CollisionMode.h"
#include "EngineLimits.h"
#include "ConversionJob.h"
#include "FileReport.h"
#include "PasswordBroker.h"
#include "ProgressDisplay.h"
#include "RunControl.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// How every file of a command-line run is converted.
struct ConversionSettings {
    std::optional<QString> pageList; // a valid page list; none: all pages
    bool utf16 = false;
    bool pageMarkers = true;
    QByteArray limitOptions;             // the engine's limits as open options, or empty
    double pageSeconds = kDefaultPageSeconds; // the page time those give; 0: none
    QByteArray workerProgram;            // each file in a child running this program; empty: in this process
    Recognition recognition{};
};

// Asks the user for the run's password; nullopt when there is none.
using PasswordQuestion = std::function<std::optional<QString>()>;

// Takes each finished file on the calling thread before the progress shows
// it, and answers the report to show.
using FileDoneHandler = std::function<FileReport(const FileReport &)>;

// One job per source, in order, with the output names the collision mode
// gives (see OutputNamer).
std::vector<ConversionJob> buildJobs(const QStringList &sources, const QString &outputFolder, CollisionMode mode,
                                     const std::function<bool(const QString &)> &fileExists);

// Converts the jobs on workerCount threads, biggest files first, each PDF
// probed on its worker (or, with a worker program, each PDF probed and
// converted in a child process that the worker watches), while the calling
// thread shows the progress and asks for the password when a worker needs
// one. One report per job, in job order.
std::vector<FileReport> convertBatch(std::vector<ConversionJob> jobs, const ConversionSettings &settings,
                                     PasswordBroker &passwords, RunControl &control, int workerCount,
                                     ProgressDisplay &display, const PasswordQuestion &askPassword,
                                     const FileDoneHandler &onFileDone = {});
