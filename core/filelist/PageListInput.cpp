#include "PageListInput.h"

#include "PageList.h"

namespace {

bool isListSeparator(QChar c)
{
    return c == u',' || c == u'-';
}

} // namespace

QString defaultPageList()
{
    return QStringLiteral("1-1");
}

bool acceptPageListKey(const QString &text, QChar key)
{
    if (key == u'\b' || (key >= u'0' && key <= u'9'))
        return true;
    if (!isListSeparator(key))
        return false;
    return !text.isEmpty() && !isListSeparator(text.back());
}

PageListExit pageListOnExit(const QString &text)
{
    QString trimmed = text;
    if (!trimmed.isEmpty() && isListSeparator(trimmed.back()))
        trimmed.chop(1);
    if (trimmed.isEmpty() || !isPageList(trimmed))
        return {defaultPageList(), true};
    return {trimmed, false};
}
