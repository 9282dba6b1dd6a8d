#pragma once

#include <QStyledItemDelegate>

// Rows tall enough for accents above capitals (É, Ü), which reach above the
// font's ascent and were cut off at the plain row height. The text stays
// centred, so the extra room goes above and below it alike.
class RoomyRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
