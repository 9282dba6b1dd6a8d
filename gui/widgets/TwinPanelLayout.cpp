/*
 * Lays out exactly two widgets, one above the other, each getting half the height that is left
 * after the gap. The constructor adds both widgets through addWidget, which reaches addItem.
 * setGeometry places items 0 and 1 with splitTwinPanels. sizeHint and minimumSize both come from
 * Stacked. The layout owns its items and deletes them when it is destroyed.
 */
#include "TwinPanelLayout.h"

#include <QWidget>

#include <algorithm>

std::pair<QRect, QRect> splitTwinPanels(const QRect& area)
{
    // Never negative, even when the area is smaller than the gap.
    const int height = std::max(0, (area.height() - kTwinPanelGap) / 2);
    const QRect upper(area.left(), area.top(), area.width(), height);
    // Example: with an area 101 high and a gap of 8, each panel gets (101 - 8) / 2 = 46 after
    // truncation. The lower panel starts at top + 54, so the bottom pixel row stays unused.
    const QRect lower(area.left(), area.top() + height + kTwinPanelGap, area.width(), height);
    return {upper, lower};
}

TwinPanelLayout::TwinPanelLayout(QWidget* upper, QWidget* lower)
{
    setContentsMargins(0, 0, 0, 0);
    addWidget(upper);
    addWidget(lower);
}

TwinPanelLayout::~TwinPanelLayout()
{
    qDeleteAll(m_items);
}

void TwinPanelLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int TwinPanelLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* TwinPanelLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* TwinPanelLayout::takeAt(int index)
{
    // QLayout expects nullptr for an index outside the list, so the range is checked before
    // taking.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize TwinPanelLayout::Stacked(QSize (QLayoutItem::*size)() const) const
{
    // Both panels get the height of the taller one.
    QSize largest;
    for (const QLayoutItem* item : m_items)
        largest = largest.expandedTo((item->*size)());
    // Example: hints of 100x40 and 80x60 give 100 x (2 * 60 + 8) = 100x128.
    return {largest.width(), 2 * largest.height() + kTwinPanelGap};
}

QSize TwinPanelLayout::sizeHint() const
{
    return Stacked(&QLayoutItem::sizeHint);
}

QSize TwinPanelLayout::minimumSize() const
{
    return Stacked(&QLayoutItem::minimumSize);
}

void TwinPanelLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // With any count but two, for example after takeAt, nothing is placed.
    if (m_items.size() != 2)
        return;
    const auto [upper, lower] = splitTwinPanels(rect);
    m_items.at(0)->setGeometry(upper);
    m_items.at(1)->setGeometry(lower);
}
