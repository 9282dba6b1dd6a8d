#pragma once

#include "CommandLine.h"
#include "ConversionJob.h"
#include "FileReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <vector>

// Sends each finished file to a stream, as its text or as a JSON record,
// instead of a text file. getText writes files only, so every job writes a
// private temporary file that is read back and removed when the job ends.
class StreamOutput {
public:
    StreamOutput(RecordFormat format, std::FILE *stream);

    // Where the job files go; false when it could not be made.
    bool isValid() const { return m_folder.isValid(); }

    // Keeps the PDF read from standard input; the path to convert it from,
    // none when it could not be saved.
    std::optional<QString> keepStandardInput(const QByteArray &pdf);

    // One job per source, each writing its own temporary file.
    std::vector<ConversionJob> jobsFor(const QStringList &sources) const;

    // Writes the file's text or record and removes its temporary file;
    // answers the report as the user sees it (see shown).
    FileReport write(const FileReport &report);

    // The report with the source as the user named it ("-" for standard
    // input) and "-" as its output.
    FileReport shown(FileReport report) const;

private:
    RecordFormat m_format;
    std::FILE *m_stream;
    QTemporaryDir m_folder;
    QString m_standardInputCopy;
};
