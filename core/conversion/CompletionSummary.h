#pragma once

#include <QString>

// The completion line: converted, "/", total and the language's
// "converted" text, with nothing in between.
QString completedSummaryText(int converted, int total, const QString& convertedMsg);

// With outputs beside their sources, or nothing converted, there is no folder
// to offer: the dialog shows the line and a single OK button.
bool useShortCompletionForm(bool saveInSameFolder, int converted);
