/*
 * Maps getText result codes onto outcomes, gives each outcome its words for display, and decides
 * which outcomes count as failures. outcomeOfResultCode never yields PasswordMissing,
 * SkippedExisting or NotStarted, so those must be set by whoever builds the report.
 */
#include "FileOutcome.h"

#include "nvpdf.h"

FileOutcome outcomeOfResultCode(int32_t code)
{
    switch (code) {
    case NVPDF_OK:
        return FileOutcome::Converted;
    case NVPDF_ENGINE_FAILED:
        return FileOutcome::EngineFailed;
    case NVPDF_OPEN_FAILED:
        return FileOutcome::CannotOpen;
    case NVPDF_NO_PAGES:
        return FileOutcome::NoPages;
    case NVPDF_CREATE_FAILED:
        return FileOutcome::CannotCreateOutput;
    case NVPDF_EMPTY_OUTPUT:
        return FileOutcome::EmptyOutput;
    case NVPDF_CANCELLED:
        return FileOutcome::Cancelled;
    // Every code not listed above becomes Unexpected, so a new library code shows as "unexpected
    // result".
    default:
        return FileOutcome::Unexpected;
    }
}

QString outcomeWords(FileOutcome outcome)
{
    switch (outcome) {
    case FileOutcome::Converted:
        return QStringLiteral("converted");
    case FileOutcome::EngineFailed:
        return QStringLiteral("engine failed");
    case FileOutcome::CannotOpen:
        return QStringLiteral("cannot open");
    case FileOutcome::NoPages:
        return QStringLiteral("no pages");
    case FileOutcome::CannotCreateOutput:
        return QStringLiteral("cannot create output");
    case FileOutcome::EmptyOutput:
        return QStringLiteral("empty output");
    case FileOutcome::Cancelled:
        return QStringLiteral("cancelled");
    case FileOutcome::PasswordMissing:
        return QStringLiteral("password missing or wrong");
    case FileOutcome::SkippedExisting:
        return QStringLiteral("skipped, output exists");
    case FileOutcome::NotStarted:
        return QStringLiteral("not started");
    // Falls through to the shared text below, which also covers any value outside the enum.
    case FileOutcome::Unexpected:
        break;
    }
    return QStringLiteral("unexpected result");
}

bool isFailure(FileOutcome outcome)
{
    // Everything else counts as a failure, NotStarted and Cancelled included.
    return outcome != FileOutcome::Converted && outcome != FileOutcome::SkippedExisting;
}
