#pragma once

#include "FileReport.h"
#include "JobList.h"
#include "PasswordBroker.h"

#include <QString>

#include <cstdint>
#include <optional>

// How every file of a run is converted.
struct ConversionSettings {
    std::optional<QString> pageList; // a valid page list; none: all pages
    bool utf16 = false;
    bool pageMarkers = true;
};

// Converts one job: probes the PDF (page count, and the password when it is
// encrypted), then calls getText. Nothing is created once cancelFlag is set;
// the part written of a file that the flag stopped is removed, so that no
// text file looks complete when it is not.
FileReport convertFile(const ConversionJob &job, const ConversionSettings &settings, PasswordBroker &passwords,
                       const int32_t &cancelFlag);
