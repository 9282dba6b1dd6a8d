/*
 * Rules for page-list text: which keys the page field takes, what its text becomes on leaving, and
 * filling and checking each entry's selection against the all-pages marker or the page-range
 * syntax.
 */
#include "PageSelection.h"

#include "PageListSyntax.h"

#include <algorithm>

namespace {

bool isListSeparator(QChar c)
{
    return c == u',' || c == u'-';
}

} // namespace

QString AllPagesMarker()
{
    return QStringLiteral("All Pages");
}

QString DefaultPageList()
{
    return QStringLiteral("1-1");
}

bool AcceptPageListKey(const QString &text, QChar key)
{
    // Backspace and digits are always taken, even when the field is empty.
    if (key == u'\b' || (key >= u'0' && key <= u'9'))
        return true;
    if (!isListSeparator(key))
        return false;
    // A ',' or '-' needs a preceding character that is not itself a separator: "1-" refuses ",",
    // and an empty field refuses both.
    return !text.isEmpty() && !isListSeparator(text.back());
}

TPageListExit PageListOnExit(const QString &text)
{
    QString trimmed = text;
    // Only one trailing separator is dropped: "1-3," becomes "1-3" before the range check.
    if (!trimmed.isEmpty() && isListSeparator(trimmed.back()))
        trimmed.chop(1);
    // Empty or invalid text falls back to "1-1", with the second field true to mark the
    // replacement.
    if (trimmed.isEmpty() || !CheckPageRange(trimmed))
        return {DefaultPageList(), true};
    return {trimmed, false};
}

bool FillEmptySelections(TNVPDFFileInfoList &list)
{
    bool changed = false;
    for (TNVPDFFileInfoNode &node : list) {
        if (node.SelectedPages.isEmpty()) {
            node.SelectedPages = DefaultPageList();
            changed = true;
        }
    }
    return changed;
}

bool AllSelectionsValid(const TNVPDFFileInfoList &list)
{
    return std::all_of(list.cbegin(), list.cend(), [](const TNVPDFFileInfoNode &node) {
        // The marker must match exactly; any other text must pass the range check.
        return node.SelectedPages == AllPagesMarker() || CheckPageRange(node.SelectedPages);
    });
}
