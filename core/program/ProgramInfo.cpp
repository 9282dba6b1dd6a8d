/*
 * Reads the program's data file line by line into a ProgramInfo record. kProgramDataKeys maps each
 * key name to a member pointer, so applyProgramDataLine sets the matching field without a switch,
 * and readProgramInfo feeds it every line.
 */
#include "ProgramInfo.h"

#include <QFile>
#include <QTextStream>

#include <array>

namespace {

struct ProgramDataKey
{
    const char* key;
    // A pointer to a ProgramInfo member, applied with .* to the record being filled.
    QString ProgramInfo::*field;
};

// The key names are part of the file format, including the odd "FAQUR" ones.
const std::array<ProgramDataKey, 14> kProgramDataKeys{{
    {"AppName", &ProgramInfo::appName},
    {"AppVerName", &ProgramInfo::appVerName},
    {"VersionInfo", &ProgramInfo::versionInfo},
    {"VersionBuild", &ProgramInfo::versionBuild},
    {"AppCopyright", &ProgramInfo::appCopyright},
    {"AppPublisher", &ProgramInfo::appPublisher},
    {"AppHelpURL", &ProgramInfo::appHelpURL},
    {"AppPublisherURL", &ProgramInfo::appPublisherURL},
    {"AppSupportURL", &ProgramInfo::appSupportURL},
    {"AppUpdatesURL", &ProgramInfo::appUpdatesURL},
    {"SupportMail", &ProgramInfo::supportMail},
    {"AppFeedbackURL", &ProgramInfo::feedbackURL},
    {"AppFAQUR", &ProgramInfo::faqUrl},
    {"AppDownloadFAQUR", &ProgramInfo::downloadFaqUrl},
}};

} // namespace

QString programDataPath(const QString& programFolder)
{
    // The folder has to end in "/", as the one from resolveProgramDataFolder does.
    return programFolder + QStringLiteral("data/const.dat");
}

void applyProgramDataLine(ProgramInfo& info, const QString& line)
{
    if (line == QLatin1String("[Settings]"))
        return;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // A line without "=" is a key with an empty value, so "AppName" alone clears appName; keys are
    // not trimmed, so "AppName =x" matches nothing, and unknown keys or blank lines change
    // nothing.
    const QString key = equals < 0 ? line : line.left(equals);
    const QString value = equals < 0 ? QString() : line.mid(equals + 1);
    for (const ProgramDataKey& known : kProgramDataKeys) {
        if (key == QLatin1String(known.key)) {
            // A repeated key overwrites, so its last line wins.
            info.*known.field = value;
            return;
        }
    }
}

std::optional<ProgramInfo> readProgramInfo(const QString& dataFilePath)
{
    QFile file(dataFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    ProgramInfo info;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line))
        applyProgramDataLine(info, line);
    // A read error midway discards the partial record.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return info;
}

QString missingProgramDataText(const QString& dataFilePath)
{
    return QStringLiteral("Can't load program data.\n\rCheck file \"") + dataFilePath
           + QStringLiteral("\" exists.");
}
