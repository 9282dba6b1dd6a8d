#pragma once

#include "BatchConversion.h"
#include "ChildPool.h"
#include "ConversionJob.h"
#include "FileReport.h"
#include "PasswordBroker.h"
#include "StalePartFiles.h"

#include <cstdint>

// Converts one job in a child process of the pool and watches it: answers
// its password question from the run's broker, passes a stop request on,
// and kills it when it runs past its time limit (see childTimeLimit). A
// crash, a kill or a hang costs this file only: it is reported as an
// engine failure with the reason, and the temporary file the child left is
// noted in stale. A child from the pool that turns out to have died while
// idle is replaced before the file is counted against it.
FileReport convertInChild(const ConversionJob &job, const ConversionSettings &settings, PasswordBroker &passwords,
                          const std::int32_t &stopFlag, ChildPool &children, StalePartFiles &stale);
