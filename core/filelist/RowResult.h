#pragma once

#include <QString>

struct FileReport;

// What became of a listed file in the last conversion, as its row shows it.
struct RowResult
{
    enum class Status { None, Converted, Failed, Skipped, Cancelled };

    Status status = Status::None;
    QString reason; // why it failed
    QString output; // the text file written

    friend bool operator==(const RowResult&, const RowResult&) = default;
};

// A row's result from the run's report on its file. Without a report (the
// user skipped its taken name, or the file had gone) it was skipped, or
// cancelled when the run was.
RowResult rowResultOf(const FileReport* report, bool runCancelled);

// The Status column's text in the active language; empty before any run.
QString rowResultText(const RowResult& result);
