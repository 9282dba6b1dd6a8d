/*
 * Builds selections and answers, from the all-pages flag or the typed text, what they show,
 * whether they are valid and which ranges they cover.
 */
#include "PageSelection.h"

#include "PageList.h"

PageSelection PageSelection::pageList(const QString& text)
{
    PageSelection selection;
    selection.m_allPages = false;
    selection.m_pageList = text;
    return selection;
}

QString PageSelection::displayText() const
{
    return m_allPages ? QStringLiteral("All Pages") : m_pageList;
}

bool PageSelection::isValid() const
{
    return m_allPages || isPageList(m_pageList);
}

PageArray PageSelection::ranges(int totalPages) const
{
    if (m_allPages)
        return {PageRange{1, totalPages}};
    return parsePageList(m_pageList.trimmed());
}
