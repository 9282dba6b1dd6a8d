#pragma once

#include <QString>

class QAbstractItemModel;

// The column titles of a model as one text ("File Name|Size|..."), so that
// language files set them like any other property of a list view. A title
// left out of the text keeps its own.
QString columnCaptionsOf(const QAbstractItemModel *model);
void setColumnCaptionsOf(QAbstractItemModel *model, const QString &captions);
