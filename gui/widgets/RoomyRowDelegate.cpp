#include "RoomyRowDelegate.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

const QString kTallestCapitals = QStringLiteral(u"ÉÅÜ");
constexpr int kGap = 1; // between an accent and the row's edge

} // namespace

QSize RoomyRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    // How far the accents rise above the ascent, needed on both sides of the
    // centred text.
    const int overshoot = std::max(0, -metrics.boundingRect(kTallestCapitals).top() - metrics.ascent());
    size.setHeight(std::max(size.height(), metrics.height() + 2 * (overshoot + kGap)));
    return size;
}
