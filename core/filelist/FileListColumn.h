#pragma once

// The columns of the file list, in display order. A column added later
// (a status, say) goes before FileListColumnCount.
enum FileListColumn {
    ColumnFileName = 0,
    ColumnSize = 1,
    ColumnTotalPages = 2,
    ColumnSelectedPages = 3,
    FileListColumnCount
};
