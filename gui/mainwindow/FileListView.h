#pragma once

#include "ReportListView.h"

// The report-style list of PDF files: one row per file, four columns.
class FileListView : public ReportListView
{
    Q_OBJECT

public:
    explicit FileListView(QWidget* parent = nullptr);
};
