/*
 * Maps each file outcome to the C API's result code. Outcomes without a failure give NVPDF_OK, and
 * cancelled and not-started files share NVPDF_CANCELLED. Engine failures, unexpected outcomes and
 * any value the switch does not list fall through to NVPDF_ENGINE_FAILED.
 */
#include "ResultCode.h"

#include "nvpdf.h"

std::int32_t resultCodeOf(FileOutcome outcome)
{
    switch (outcome) {
    case FileOutcome::Converted:
    case FileOutcome::SkippedExisting:
        return NVPDF_OK;
    case FileOutcome::CannotOpen:
        return NVPDF_OPEN_FAILED;
    case FileOutcome::NoPages:
        return NVPDF_NO_PAGES;
    case FileOutcome::CannotCreateOutput:
        return NVPDF_CREATE_FAILED;
    case FileOutcome::EmptyOutput:
        return NVPDF_EMPTY_OUTPUT;
    case FileOutcome::Cancelled:
    case FileOutcome::NotStarted:
        return NVPDF_CANCELLED;
    case FileOutcome::PasswordMissing:
        return NVPDF_PASSWORD_REQUIRED;
    case FileOutcome::EngineFailed:
    case FileOutcome::Unexpected:
        break;
    }
    return NVPDF_ENGINE_FAILED;
}
