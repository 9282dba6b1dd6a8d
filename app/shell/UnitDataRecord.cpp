/*
 * Reads the program's key=value data file into a TProgramInfo. A table pairs each key name with a
 * member pointer, and each line sets the member of the key it names. The "[Settings]" line and
 * unknown keys are skipped. A failed open or read gives nullopt instead of partly filled data.
 */
#include "UnitDataRecord.h"

#include <QFile>
#include <QTextStream>

#include <array>

namespace {

struct TProgramDataKey
{
    const char* key;
    // This member pointer lets one loop assign whichever QString member a key names.
    QString TProgramInfo::*field;
};

// The key names are part of the file format, including the odd "FAQUR" ones.
const std::array<TProgramDataKey, 14> kProgramDataKeys{{
    {"AppName", &TProgramInfo::appName},
    {"AppVerName", &TProgramInfo::appVerName},
    {"VersionInfo", &TProgramInfo::versionInfo},
    {"VersionBuild", &TProgramInfo::VersionBuild},
    {"AppCopyright", &TProgramInfo::appCopyright},
    {"AppPublisher", &TProgramInfo::appPublisher},
    {"AppHelpURL", &TProgramInfo::appHelpURL},
    {"AppPublisherURL", &TProgramInfo::appPublisherURL},
    {"AppSupportURL", &TProgramInfo::appSupportURL},
    {"AppUpdatesURL", &TProgramInfo::appUpdatesURL},
    {"SupportMail", &TProgramInfo::supportMail},
    {"AppFeedbackURL", &TProgramInfo::feedbackURL},
    {"AppFAQUR", &TProgramInfo::FAQUR},
    {"AppDownloadFAQUR", &TProgramInfo::downloadFAQUR},
}};

} // namespace

QString ProgramDataPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("data/const.dat");
}

void ApplyProgramDataLine(TProgramInfo& info, const QString& line)
{
    if (line == QLatin1String("[Settings]"))
        return;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // A line without "=" is all key with an empty value. For example, "AppName=A=B" sets appName
    // to "A=B".
    const QString key = equals < 0 ? line : line.left(equals);
    const QString value = equals < 0 ? QString() : line.mid(equals + 1);
    for (const TProgramDataKey& known : kProgramDataKeys) {
        if (key == QLatin1String(known.key)) {
            // Later lines overwrite earlier ones, so the last occurrence of a key wins.
            info.*known.field = value;
            return;
        }
    }
}

std::optional<TProgramInfo> ReadProgramInfo(const QString& dataFilePath)
{
    QFile file(dataFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    TProgramInfo info;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line))
        ApplyProgramDataLine(info, line);
    // readLineInto also stops on a read error, so the file's error state is checked to tell that
    // apart from the end of the file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return info;
}

QString MissingProgramDataText(const QString& dataFilePath)
{
    return QStringLiteral("Can't load program data.\n\rCheck file \"") + dataFilePath
           + QStringLiteral("\" exists.");
}
