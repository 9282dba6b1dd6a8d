/*
 * Stacks exactly two widgets with equal heights and a fixed gap between them. SplitTwinPanels
 * computes the two rectangles and setGeometry applies them. The size hints report twice the
 * tallest item plus the gap. The layout owns its items and deletes them.
 */
#include "UnitTwinPanelLayout.h"

#include <QWidget>

#include <algorithm>

std::pair<QRect, QRect> SplitTwinPanels(const QRect& area)
{
    // Never negative, even when the area is smaller than the gap.
    const int height = std::max(0, (area.height() - kTwinPanelGap) / 2);
    // Both heights come from integer division, so an odd leftover pixel stays unused below the
    // lower panel.
    const QRect upper(area.left(), area.top(), area.width(), height);
    const QRect lower(area.left(), area.top() + height + kTwinPanelGap, area.width(), height);
    return {upper, lower};
}

TTwinPanelLayout::TTwinPanelLayout(QWidget* upper, QWidget* lower)
{
    setContentsMargins(0, 0, 0, 0);
    addWidget(upper);
    addWidget(lower);
}

TTwinPanelLayout::~TTwinPanelLayout()
{
    // Items are owned here. takeAt hands ownership back by removing the item from FItems.
    qDeleteAll(FItems);
}

void TTwinPanelLayout::addItem(QLayoutItem* item)
{
    FItems.append(item);
}

int TTwinPanelLayout::count() const
{
    return static_cast<int>(FItems.size());
}

QLayoutItem* TTwinPanelLayout::itemAt(int index) const
{
    // value returns nullptr for an out-of-range index, which QLayout treats as the end of the
    // items.
    return FItems.value(index);
}

QLayoutItem* TTwinPanelLayout::takeAt(int index)
{
    return index >= 0 && index < FItems.size() ? FItems.takeAt(index) : nullptr;
}

QSize TTwinPanelLayout::Stacked(QSize (QLayoutItem::*size)() const) const
{
    // Both panels get the height of the taller one.
    QSize largest;
    for (const QLayoutItem* item : FItems)
        largest = largest.expandedTo((item->*size)());
    // The width is that of the widest item.
    return {largest.width(), 2 * largest.height() + kTwinPanelGap};
}

QSize TTwinPanelLayout::sizeHint() const
{
    return Stacked(&QLayoutItem::sizeHint);
}

QSize TTwinPanelLayout::minimumSize() const
{
    return Stacked(&QLayoutItem::minimumSize);
}

void TTwinPanelLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // With any item count other than two, no child is placed.
    if (FItems.size() != 2)
        return;
    const auto [upper, lower] = SplitTwinPanels(rect);
    FItems.at(0)->setGeometry(upper);
    FItems.at(1)->setGeometry(lower);
}
