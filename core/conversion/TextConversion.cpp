/*
 * Gets a job's text without a lasting file. The job is pointed at a file in a fresh temporary
 * folder, converted there, and the file is read back and normalised; the folder goes away with the
 * QTemporaryDir at return.
 */
#include "TextConversion.h"

#include "FileConverter.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

} // namespace

TextResult convertJobToText(ConversionJob job, bool pageMarkers, const std::int32_t *stopFlag)
{
    // A folder of its own (mode 0700) keeps the text from other users.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return {FileReport{job.source, {}, FileOutcome::CannotCreateOutput, 0}, {}};
    // Any output the caller set is replaced, so the text lands only in the temporary folder.
    job.output = folder.filePath(QStringLiteral("text.txt"));
    TextResult result{convertJob(job, TextFormat{pageMarkers, false}, stopFlag), {}};
    if (result.report.outcome == FileOutcome::Converted)
        result.text = readNormalisedText(job.output);
    // The report names no output path, since that file is removed with the folder when this
    // returns.
    result.report.output.clear();
    return result;
}

std::string normalisedText(const QByteArray &written)
{
    // Only a leading BOM of exactly those three bytes is cut; each CR LF pair becomes LF, and a
    // lone CR stays.
    QByteArray text = written.startsWith(kUtf8Bom) ? written.mid(3) : written;
    return text.replace("\r\n", "\n").toStdString();
}

std::string readNormalisedText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return normalisedText(file.readAll());
}
