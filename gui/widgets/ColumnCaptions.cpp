/*
 * Joins a model's horizontal header titles into one '|'-separated string and splits such a string
 * back onto the headers.
 */
#include "ColumnCaptions.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace {

const QChar kCaptionSeparator = QLatin1Char('|');

} // namespace

QString columnCaptionsOf(const QAbstractItemModel *model)
{
    QStringList captions;
    if (model != nullptr) {
        for (int column = 0; column < model->columnCount(); ++column)
            captions.append(model->headerData(column, Qt::Horizontal).toString());
    }
    // A null model gives an empty string.
    return captions.join(kCaptionSeparator);
}

void setColumnCaptionsOf(QAbstractItemModel *model, const QString &captions)
{
    if (model == nullptr)
        return;
    const QStringList parts = captions.split(kCaptionSeparator);
    // Extra parts beyond the column count are ignored and missing ones leave their columns as they
    // were; "A|B" on three columns sets only the first two.
    for (int column = 0; column < model->columnCount() && column < parts.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, parts.at(column));
}
