#include "ReportListView.h"

namespace {

const QChar kCaptionSeparator = QLatin1Char('|');

} // namespace

ReportListView::ReportListView(QWidget* parent)
    : QTreeWidget(parent)
{
}

QString ReportListView::columnCaptions() const
{
    QStringList captions;
    for (int column = 0; column < columnCount(); ++column)
        captions.append(headerItem()->text(column));
    return captions.join(kCaptionSeparator);
}

void ReportListView::setColumnCaptions(const QString& captions)
{
    const QStringList parts = captions.split(kCaptionSeparator);
    for (int column = 0; column < columnCount() && column < parts.size(); ++column)
        headerItem()->setText(column, parts.at(column));
}
