/*
 * Gives the Add and Remove tool icons: the theme's list-add or list-remove icon when the theme has
 * one, else a drawn 48-pixel circle with a white minus, plus a vertical bar for Add.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {

QIcon drawnIcon(ToolSymbol symbol)
{
    constexpr int size = 48;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Green for Add, red for any other symbol.
    const QColor fill = symbol == ToolSymbol::Add ? QColor(0x2e, 0x9d, 0x4f) : QColor(0xc8, 0x3c, 0x32);
    painter.setPen(QPen(fill.darker(130), 2));
    painter.setBrush(fill);
    // A 3-pixel inset keeps the 2-pixel outline inside the pixmap.
    painter.drawEllipse(QRectF(3, 3, size - 6, size - 6));
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    // The bar runs from 14 to 34 across the 48-pixel icon, centred at 24.
    painter.drawLine(QPointF(14, size / 2.0), QPointF(size - 14, size / 2.0));
    if (symbol == ToolSymbol::Add)
        painter.drawLine(QPointF(size / 2.0, 14), QPointF(size / 2.0, size - 14));
    return QIcon(pixmap);
}

} // namespace

QIcon toolIcon(ToolSymbol symbol)
{
    const QString themeName = symbol == ToolSymbol::Add ? QStringLiteral("list-add") : QStringLiteral("list-remove");
    return QIcon::fromTheme(themeName, drawnIcon(symbol));
}
