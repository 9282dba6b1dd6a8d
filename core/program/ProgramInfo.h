#pragma once

#include <QString>

#include <optional>

// What the program says about itself, read from data/const.dat.
struct ProgramInfo
{
    QString appName;
    QString appVerName;
    QString versionInfo;
    QString versionBuild;
    QString appCopyright;
    QString appPublisher;
    QString appHelpURL;
    QString appPublisherURL;
    QString appSupportURL;
    QString appUpdatesURL;
    QString supportMail;
    QString feedbackURL;
    QString faqUrl;
    QString downloadFaqUrl;
};

// The program's built-in name: its application title, and the settings
// folder's name when there is no program data.
inline constexpr auto kBuiltInProgramName = "Norvane PDF to Text Converter";

// Readers receive the record through this pointer; null means "no program data".
using ProgramInfoPtr = const ProgramInfo*;

// Full path of the data file inside the program folder (which ends in "/").
QString programDataPath(const QString& programFolder);

// Applies one line of the data file to the record: "[Settings]" is skipped,
// the key is the text before the first "=", matched exactly.
void applyProgramDataLine(ProgramInfo& info, const QString& line);

// Reads the whole data file; nullopt when it is missing or cannot be read.
std::optional<ProgramInfo> readProgramInfo(const QString& dataFilePath);

// Text of the error box shown when the data file is missing.
QString missingProgramDataText(const QString& dataFilePath);
