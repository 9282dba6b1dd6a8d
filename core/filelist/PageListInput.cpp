/*
 * Filters typed keys and cleans the page-list text on leaving the edit, falling back to the last
 * valid list when the result is empty or not a page list.
 */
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
    if (key == u' ' || (key >= u'0' && key <= u'9'))
        return true;
    if (!isListSeparator(key))
        return false;
    const QString typed = text.trimmed();
    // Blanks are ignored here, so "3, " refuses a "-", and an empty or blank text refuses both
    // separators.
    return !typed.isEmpty() && !isListSeparator(typed.back());
}

PageListExit pageListOnExit(const QString &text, const QString &lastValid)
{
    QString trimmed = text.trimmed();
    // Only one separator is chopped: "2-5," becomes "2-5", while "2-," leaves "2-" for isPageList
    // to judge.
    if (!trimmed.isEmpty() && isListSeparator(trimmed.back()))
        trimmed.chop(1);
    // Blanks before a chopped separator stay, so "3 ," reaches isPageList as "3 ".
    if (trimmed.trimmed().isEmpty() || !isPageList(trimmed))
        return {lastValid, true};
    return {trimmed, false};
}
