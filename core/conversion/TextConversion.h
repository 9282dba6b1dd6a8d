#pragma once

#include "ConversionJob.h"
#include "FileReport.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

// A job's text in memory, for callers that want no text file.
struct TextResult {
    FileReport report;
    std::string text; // UTF-8, no byte order mark, "\n" line ends; empty unless converted
};

// Converts the job (its output is ignored) through a private temporary
// file, since getText writes files only, and returns that file's text.
TextResult convertJobToText(ConversionJob job, bool pageMarkers, const std::int32_t *stopFlag);

// The text of a UTF-8 file getText wrote, as TextResult holds it.
std::string normalisedText(const QByteArray &written);

// The normalised text of the UTF-8 file at path ("" when unreadable).
std::string readNormalisedText(const QString &path);
