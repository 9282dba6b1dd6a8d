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
