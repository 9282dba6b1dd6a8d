/*
 * Tree widget that exposes its header titles as one '|'-joined property through the column-caption
 * helpers on its model.
 */
#include "ReportListView.h"

#include "ColumnCaptions.h"

ReportListView::ReportListView(QWidget* parent)
    : QTreeWidget(parent)
{
}

QString ReportListView::columnCaptions() const
{
    return columnCaptionsOf(model());
}

void ReportListView::setColumnCaptions(const QString& captions)
{
    setColumnCaptionsOf(model(), captions);
}
