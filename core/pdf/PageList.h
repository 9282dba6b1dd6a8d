#pragma once

#include "nvpdf.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// The pages chosen for one PDF, in the form getText takes (data(), size()).
using PageArray = std::vector<PageRange>;

// Raised by parsePageList for a text that is not a valid page list.
class PageListError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Splits text at delimiter the way page lists are written: runs of
// characters with codes 1 to 32 separate pieces as well, blanks around a
// delimiter belong to it, and a delimiter at the very end yields one more
// empty piece.
QStringList splitPageListText(const QString &text, QChar delimiter);

// True when text is a page list such as "3, 5 7" or "2-7": numbers from 1
// to 9999, single or joined in pairs by one hyphen.
bool isPageList(const QString &text);

// One range per item, in text order and exactly as written ("7-2" gives
// (7, 2)). Throws PageListError when isPageList(text) is false.
PageArray parsePageList(const QString &text);
