#pragma once

// The columns of the file list, in display order.
enum FileListColumn {
    ColumnFileName = 0,
    ColumnSize = 1,
    ColumnTotalPages = 2,
    ColumnSelectedPages = 3,
    ColumnStatus = 4,
    FileListColumnCount
};
