/*
 * Turns a run's report on one file into the result its row keeps, and a kept result into the
 * Status column's text.
 */
#include "RowResult.h"

#include "FileReport.h"
#include "MessageTable.h"

RowResult rowResultOf(const FileReport* report, bool runCancelled)
{
    if (report == nullptr)
        return {runCancelled ? RowResult::Status::Cancelled : RowResult::Status::Skipped, {}, {}};
    switch (report->outcome) {
    case FileOutcome::Converted:
        return {RowResult::Status::Converted, {}, report->output};
    case FileOutcome::Cancelled:
    // A file the run never started counts as cancelled, like one stopped midway.
    case FileOutcome::NotStarted:
        return {RowResult::Status::Cancelled, {}, {}};
    case FileOutcome::SkippedExisting:
        return {RowResult::Status::Skipped, {}, {}};
    default:
        // Every other outcome counts as a failure; an empty reason falls back to the outcome's own
        // words.
        return {RowResult::Status::Failed,
                report->reason.isEmpty() ? outcomeWords(report->outcome) : report->reason, {}};
    }
}

QString rowResultText(const RowResult& result)
{
    switch (result.status) {
    case RowResult::Status::Converted:
        return StatusConvertedMsg;
    case RowResult::Status::Failed:
        return StatusFailedMsg.arg(result.reason);
    case RowResult::Status::Skipped:
        return StatusSkippedMsg;
    case RowResult::Status::Cancelled:
        return StatusCancelledMsg;
    // None, the state before any run, falls through to the empty text below.
    case RowResult::Status::None:
        break;
    }
    return {};
}
