/*
 * Sends converted texts to a stream by way of a private temporary folder. jobsFor points each
 * source at an index-named file there, and keepStandardInput saves piped input as a PDF in the
 * same folder. write reads a finished job back, deletes the file, and emits either raw text or a
 * JSON line. shown shows both outputs and the saved input as "-".
 */
#include "StreamOutput.h"

#include "JsonRecord.h"
#include "TextConversion.h"

#include <QFile>

StreamOutput::StreamOutput(RecordFormat format, std::FILE *stream) : m_format(format), m_stream(stream) {}

std::optional<QString> StreamOutput::keepStandardInput(const QByteArray &pdf)
{
    QFile copy(m_folder.filePath(QStringLiteral("standard-input.pdf")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(pdf) != pdf.size() || !copy.flush())
        return std::nullopt;
    m_standardInputCopy = copy.fileName();
    return m_standardInputCopy;
}

std::vector<ConversionJob> StreamOutput::jobsFor(const QStringList &sources) const
{
    std::vector<ConversionJob> jobs;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // Names are "0.txt", "1.txt" and so on, so two sources with the same name never collide.
        const QString output = m_folder.filePath(QStringLiteral("%1.txt").arg(i));
        jobs.push_back(ConversionJob{sources[i], output, {}, {}, 0, false});
    }
    return jobs;
}

FileReport StreamOutput::write(const FileReport &report)
{
    // Only a converted file is read back; any other outcome gives empty text, but its file is
    // still removed.
    const std::string text =
        report.outcome == FileOutcome::Converted ? readNormalisedText(report.output) : std::string();
    QFile::remove(report.output);
    if (m_format == RecordFormat::JsonLines) {
        const std::string record = jsonRecord(shown(report).source, report, text) + '\n';
        std::fwrite(record.data(), 1, record.size(), m_stream);
    } else {
        std::fwrite(text.data(), 1, text.size(), m_stream);
    }
    // A reader at the other end of a pipe gets each record as it is done.
    std::fflush(m_stream);
    return shown(report);
}

FileReport StreamOutput::shown(FileReport report) const
{
    if (!m_standardInputCopy.isEmpty() && report.source == m_standardInputCopy)
        report.source = kStandardStream;
    report.output = kStandardStream;
    return report;
}
