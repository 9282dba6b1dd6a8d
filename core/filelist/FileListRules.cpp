/*
 * Rules for the list's selection, its control states and dialog placement, each computed from
 * plain values.
 */
#include "FileListRules.h"

int selectionAfterRemoval(int removedIndex, int rowsLeft)
{
    // Removing row 2 of 5 leaves 4 rows and selects row 2 again; removing row 4 of 5 selects row
    // 3; removing the only row gives -1.
    if (removedIndex < rowsLeft)
        return removedIndex;
    if (removedIndex > 0 && rowsLeft > 0)
        return rowsLeft - 1;
    return -1;
}

std::optional<bool> removeControlsUpdate(int rowCount, bool removeButtonEnabled)
{
    if (rowCount == 0)
        return false;
    if (!removeButtonEnabled)
        return true;
    return std::nullopt;
}

bool pageListEditEnabled(bool allPagesChecked, bool partPagesEnabled)
{
    return !allPagesChecked && partPagesEnabled;
}

QPoint centeredTopLeft(const QRect &owner, QSize boxSize)
{
    // Integer division truncates: an owner at 0,0 of 101x51 and a box of 20x10 give centre 50,25
    // and corner 40,20.
    const QPoint centre(owner.left() + owner.width() / 2, owner.top() + owner.height() / 2);
    return {centre.x() - boxSize.width() / 2, centre.y() - boxSize.height() / 2};
}
