/*
 * Formats the completion line as converted/total plus a message, such as 3/5, and picks the short
 * summary form.
 */
#include "CompletionSummary.h"

QString CompletedSummaryText(int converted, int total, const QString& convertedMsg)
{
    return QString::number(converted) + u'/' + QString::number(total) + convertedMsg;
}

bool UseShortCompletionForm(bool saveInSameFolder, int converted)
{
    return saveInSameFolder || converted == 0;
}
