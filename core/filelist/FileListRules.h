#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Rules of the main window's list and controls, as functions of the state
// they look at, so they are tested without a window.

// The row to select after removing row removedIndex, when rowsLeft rows
// remain: the row that moved into its place, else the new last row; -1 when
// the list is empty.
int selectionAfterRemoval(int removedIndex, int rowsLeft);

// The remove controls' new enabled state for a list of rowCount rows, or
// nullopt to leave them: only the Remove button's state is looked at, so a
// selection item disabled meanwhile stays so until the next selection check.
std::optional<bool> removeControlsUpdate(int rowCount, bool removeButtonEnabled);

// The page-list edit and its sample label are usable only when the page
// radio buttons are enabled and "All Pages" is not chosen.
bool pageListEditEnabled(bool allPagesChecked, bool partPagesEnabled);

// Top-left corner that centres a box of boxSize on owner (halves rounded
// toward zero).
QPoint centeredTopLeft(const QRect &owner, QSize boxSize);
