#pragma once

#include "FileReport.h"

#include <QString>

#include <vector>

// Exit statuses of the program.
inline constexpr int ExitAllConverted = 0;
inline constexpr int ExitSomeFailed = 1;
inline constexpr int ExitUsageError = 2;

// "N/M converted", then every file that was not converted with its reason,
// in the order of the run; files never started are counted, not listed.
QString summaryText(const std::vector<FileReport> &reports);

// ExitAllConverted when no file failed, else ExitSomeFailed.
int exitStatus(const std::vector<FileReport> &reports);
