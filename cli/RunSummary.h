#pragma once

#include "FileReport.h"
#include "FolderScan.h"
#include "Recognition.h"

#include <QString>

#include <vector>

// Exit statuses of the program.
inline constexpr int ExitAllConverted = 0;
inline constexpr int ExitSomeFailed = 1;
inline constexpr int ExitUsageError = 2;

// "N/M converted", then every file that was not converted with its reason,
// "N/M converted", then every file that was not converted with its reason,
// or that was converted with pages missing or without text, in the order of
// the run, and every folder that could not be read; files never started are
// counted, not listed. recognition is the run's choice, which tells why
// pages gave no text.
QString summaryText(const std::vector<FileReport> &reports, RecognitionMode recognition,
                    const QList<UnreadableFolder> &unreadable = {});

// ExitAllConverted when no file failed and every folder could be read,
// else ExitSomeFailed: a folder not read may hold PDFs that were missed.
int exitStatus(const std::vector<FileReport> &reports, const QList<UnreadableFolder> &unreadable = {});
