#pragma once

#include "PageList.h"
#include "PdfEntryList.h"

#include <QChar>
#include <QString>

// The selection that stands for every page of a file. Never translated and
// always compared literally.
QString allPagesMarker();

// The page list a file gets when its list is empty or rejected.
QString defaultPageList();

// Key filter of the page-list edit: digits, "," and "-" and backspace only;
// a "," or "-" also not at the start or right after another one. Looks at
// the end of the whole text, not at the caret.
bool acceptPageListKey(const QString &text, QChar key);

// The edit's text after leaving it: one trailing "," or "-" dropped, and the
// default page list in place of an empty or rejected text.
struct PageListExit {
    QString text;
    bool rejected = false; // the user is told the list was not acceptable
};
PageListExit pageListOnExit(const QString &text);

// Gives every entry with an empty selection the default page list; true when
// one changed.
bool fillEmptySelections(PdfEntryList &list);

// True when every selection is all pages or an acceptable page list.
bool allSelectionsValid(const PdfEntryList &list);

// The ranges a selection stands for: pages 1 to totalPages for the all-pages
// marker (built directly, since the page-list syntax stops at 9999), else
// the page list. Throws PageListError for a text that is not a page list.
PageArray pageRangesFor(const QString &selection, int totalPages);
