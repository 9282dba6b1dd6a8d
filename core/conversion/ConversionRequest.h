#pragma once

#include "ConversionJob.h"

#include <QString>

#include <vector>

// What the window hands to a conversion: the listed files in list order
// (source, page ranges, page count and open options; the outputs are chosen
// when the conversion starts) and where and how their texts are written.
struct ConversionRequest {
    std::vector<ConversionJob> files;
    bool besideSources = false; // each text beside its PDF; otherwise in outputFolder
    QString outputFolder;
    TextFormat format;
};
