#pragma once

#include "ISameNameQuestion.h"

#include <QString>

#include <functional>

// Answers of the same-name dialog, as its modal result codes.
inline constexpr int SameNameOverwrite = 1;
inline constexpr int SameNameCancel = 2;
inline constexpr int SameNameRename = 4;
inline constexpr int SameNameSkip = 5;

// Words that travel in place of an output path: leave the file out / stop
// building the job. Compared exactly by the caller.
inline const QString SkipName = QStringLiteral("Skip");
inline const QString QuitName = QStringLiteral("Quit");

// The folder part of a path without its final separator ("\" or "/"); the
// last character is never taken as the separator. Empty when there is none.
QString folderOfPath(const QString &fileName);

// The most bytes a file name (one component of a path) may take.
inline constexpr qsizetype kMaxFileNameBytes = 255;

// folder + stem + suffix, with characters cut from the end of stem as far as
// needed for the last component of the path to fit kMaxFileNameBytes, so a
// long name gets a shorter stem instead of a name the system refuses.
QString joinFitting(const QString &folder, const QString &stem, const QString &suffix);

// The same folder, the base name, "_", counter and ".txt", whatever the
// extension of fileName was; the base name is shortened when the whole
// would not fit (see joinFitting).
QString numberedName(const QString &fileName, int counter);

// The output name for the dialog's answer code: fileName for Overwrite and
// unknown codes, QuitName for Cancel, SkipName for Skip, the numbered name for
// Rename. Shows fileName in the dialog in every case.
QString nameForAnswer(const QString &fileName, int code, int counter, ISameNameQuestion &question);

// The loop around nameForAnswer: counters 1, 2, ... until the name is
// not taken, is SkipName or QuitName, or is firstChoice itself.
QString resolveTakenName(const QString &firstChoice, int code, ISameNameQuestion &question,
                         const std::function<bool(const QString &)> &isTaken);
