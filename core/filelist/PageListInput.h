#pragma once

#include <QChar>
#include <QString>

// Rules of the page-list edit, as functions of its text.

// The page list a file gets when its list is blank or rejected.
QString defaultPageList();

// Key filter of the page-list edit, for typed printable characters: digits,
// blanks, "," and "-" only; a "," or "-" also not at the start or right
// after another one (blanks between them ignored). Looks at the end of the
// whole text, not at the caret.
bool acceptPageListKey(const QString &text, QChar key);

// The edit's text after leaving it: one trailing "," or "-" dropped, and
// lastValid (the list shown before) in place of an empty or rejected text.
struct PageListExit {
    QString text;
    bool rejected = false; // the user is told the list was not acceptable
};
PageListExit pageListOnExit(const QString &text, const QString &lastValid);
