#pragma once

#include "UnitReportListView.h"

// The report-style list of PDF files: one row per file, four columns.
class TNVFileListView : public TReportListView
{
    Q_OBJECT

public:
    explicit TNVFileListView(QWidget* parent = nullptr);
};
