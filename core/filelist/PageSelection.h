#pragma once

#include "PageList.h"

#include <QString>

// The pages of one file to convert: every page, or a page list as typed
// ("3, 5, 7", "2-7"). A list may be blank or not acceptable while it is
// being typed; the checks at conversion start deal with that.
class PageSelection
{
public:
    PageSelection() = default; // all pages

    [[nodiscard]] static PageSelection allPages() { return {}; }
    [[nodiscard]] static PageSelection pageList(const QString& text);

    [[nodiscard]] bool isAllPages() const { return m_allPages; }
    [[nodiscard]] bool isBlank() const { return !m_allPages && m_pageList.isEmpty(); }
    // The typed list; empty for all pages.
    [[nodiscard]] const QString& pageListText() const { return m_pageList; }
    // What the list shows: the page list, or "All Pages" (never translated).
    [[nodiscard]] QString displayText() const;
    // All pages, or a page list the converter accepts.
    [[nodiscard]] bool isValid() const;
    // The ranges it stands for in a file of totalPages pages: 1 to the total
    // for all pages (built directly, since the page-list syntax stops at
    // 9999), else the list. Throws PageListError for a list that is not valid.
    [[nodiscard]] PageArray ranges(int totalPages) const;

    friend bool operator==(const PageSelection&, const PageSelection&) = default;

private:
    bool m_allPages = true;
    QString m_pageList;
};
