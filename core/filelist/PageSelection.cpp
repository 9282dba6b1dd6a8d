#include "PageSelection.h"

#include "PageList.h"

#include <algorithm>

namespace {

bool isListSeparator(QChar c)
{
    return c == u',' || c == u'-';
}

} // namespace

QString allPagesMarker()
{
    return QStringLiteral("All Pages");
}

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

bool fillEmptySelections(PdfEntryList &list)
{
    bool changed = false;
    for (PdfEntry &node : list) {
        if (node.selectedPages.isEmpty()) {
            node.selectedPages = defaultPageList();
            changed = true;
        }
    }
    return changed;
}

bool allSelectionsValid(const PdfEntryList &list)
{
    return std::all_of(list.cbegin(), list.cend(), [](const PdfEntry &node) {
        return node.selectedPages == allPagesMarker() || isPageList(node.selectedPages);
    });
}

PageArray pageRangesFor(const QString &selection, int totalPages)
{
    if (selection == allPagesMarker())
        return {PageRange{1, totalPages}};
    return parsePageList(selection.trimmed());
}
