#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The engine's bounds on one file, as --max-memory and --page-timeout give
// them. Values are checked here, so that a typo is a usage error rather
// than every file failing to open, and so that nothing but a number and a
// unit ever reaches the engine's option list.
struct EngineLimits {
    QString maxMemory;   // bytes with an optional K, M or G; empty: the engine's default
    QString pageTimeout; // seconds, decimals allowed; empty: the engine's default
};

// The engine's per-page time when --page-timeout is not given.
inline constexpr double kDefaultPageSeconds = 60;

// Why text is not a byte count (digits, then optionally K, M or G); empty
// when it is one.
QString memoryLimitProblem(const QString &text);

// Why text is not a number of seconds ("60", "0.5"); empty when it is one.
QString pageTimeoutProblem(const QString &text);

// The open options that carry the limits ("maxmemory=512M pagetimeout=5");
// empty when both are the defaults. The values must have passed the checks.
QByteArray limitOpenOptions(const EngineLimits &limits);

// Seconds a page may take; 0 means no limit.
double pageSeconds(const EngineLimits &limits);

// The open option that keeps a conversion to its own thread, for callers
// that run a process per core themselves (the engine counts the reading
// threads of its own process only).
inline constexpr char kOwnThreadOnly[] = "readahead=false";

// Appends more options to an open-option list, with a blank between.
void appendOpenOptions(QByteArray &openOptions, const QByteArray &more);
