/*
 * Counts the reports with a given outcome in one linear scan; an empty list gives 0.
 */
#include "FileReport.h"

#include <algorithm>

qsizetype countOutcome(const std::vector<FileReport> &reports, FileOutcome outcome)
{
    return std::count_if(reports.begin(), reports.end(),
                         [outcome](const FileReport &report) { return report.outcome == outcome; });
}
