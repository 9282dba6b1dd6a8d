#pragma once

#include <QString>

#include <cstdint>

// What became of one source file in a run.
enum class FileOutcome {
    Converted,
    EngineFailed,
    CannotOpen,
    NoPages,
    CannotCreateOutput,
    EmptyOutput,
    Cancelled,
    PasswordMissing, // encrypted, and no password given opens it
    SkippedExisting, // --on-collision skip and the output name was taken
    NotStarted,      // the run was interrupted before this file began
    Unexpected,      // getText answered a code this program does not know
};

// The outcome that a getText result code stands for.
FileOutcome outcomeOfResultCode(int32_t code);

// The outcome in words, as the summary and the progress lines show it.
QString outcomeWords(FileOutcome outcome);

// A file counts against the exit status unless it was converted or skipped
// on request.
bool isFailure(FileOutcome outcome);
