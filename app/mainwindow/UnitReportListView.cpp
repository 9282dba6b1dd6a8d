/*
 * Shows rows under column titles that are read and written as one "|"-joined string. A string with
 * fewer parts than columns leaves the remaining titles as they are, and extra parts are ignored.
 */
#include "UnitReportListView.h"

namespace {

const QChar kCaptionSeparator = QLatin1Char('|');

} // namespace

TReportListView::TReportListView(QWidget* parent)
    : QTreeWidget(parent)
{
}

QString TReportListView::ColumnCaptions() const
{
    QStringList captions;
    for (int column = 0; column < columnCount(); ++column)
        captions.append(headerItem()->text(column));
    // For example, three columns titled Name, Size and Date give "Name|Size|Date".
    return captions.join(kCaptionSeparator);
}

void TReportListView::SetColumnCaptions(const QString& captions)
{
    const QStringList parts = captions.split(kCaptionSeparator);
    // For example, "A|B" on three columns sets only the first two titles.
    for (int column = 0; column < columnCount() && column < parts.size(); ++column)
        headerItem()->setText(column, parts.at(column));
}
