/*
 * Builds the completion line: 3 and 5 give "3/5", followed directly by convertedMsg.
 */
#include "CompletionSummary.h"

QString completedSummaryText(int converted, int total, const QString& convertedMsg)
{
    return QString::number(converted) + u'/' + QString::number(total) + convertedMsg;
}

bool useShortCompletionForm(bool saveInSameFolder, int converted)
{
    return saveInSameFolder || converted == 0;
}
