#pragma once

#include "ConversionJob.h"
#include "FileReport.h"
#include "IPasswordPrompt.h"
#include "PasswordBroker.h"

#include <QString>

#include <optional>

// Completes a job on its worker: probes the PDF for its page count (and its
// password when it is encrypted, through the run's broker) and sets the
// pages and open options. A report, with the engine's reason, when the file
// cannot be converted.
std::optional<FileReport> preparePdfJob(ConversionJob &job, const std::optional<QString> &pageList,
                                        PasswordBroker &passwords);

// The same with any source of the one password question.
std::optional<FileReport> preparePdfJob(ConversionJob &job, const std::optional<QString> &pageList,
                                        IPasswordPrompt &prompt);
