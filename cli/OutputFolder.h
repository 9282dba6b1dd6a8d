#pragma once

#include <QString>

// Creates folder with its parents when missing. Why the text files cannot
// go there, or empty when they can, so that a bad -o stops the run before
// any file is converted.
QString outputFolderProblem(const QString &folder);
