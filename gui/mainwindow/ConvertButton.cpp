/*
 * Draws the convert button by hand as a picture: a rounded, gradient-filled frame holding a PDF
 * page, an arrow and a TXT page. The mouse events only switch the look and repaint; the click
 * itself is left to QAbstractButton. Under the mouse the top of the gradient lightens, and
 * pressing darkens it and shifts the picture one pixel down and right. Only leaving the button
 * returns it to normal. A disabled button takes its colours from the palette's Mid instead of
 * Highlight.
 */
#include "ConvertButton.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Both the fixed size and the size hint. The pages and arrow are placed within these 120 by 42
// pixels: both pages span y 7 to 35, and the arrow sits at their middle, y 21.
constexpr QSize kImageSize(120, 42);

// A page with a folded corner, labelled with its kind.
void paintPage(QPainter& painter, const QRectF& page, const QString& label, const QColor& ink)
{
    QPainterPath outline;
    // The corner cut is a third of the width, so a 22-pixel page loses about 7.3 pixels. The label
    // is centred in the part below the cut.
    const qreal fold = page.width() / 3;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(page.adjusted(0, fold, 0, 0), Qt::AlignCenter, label);
}

void paintArrow(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& ink)
{
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    // The tip lies 2 pixels beyond the line's end and the base 6 pixels back, so the round cap of
    // a rightward line is hidden under the point.
    const QPointF head[] = {to + QPointF(2, 0), to + QPointF(-6, -6), to + QPointF(-6, 6)};
    painter.drawPolygon(head, 3);
}

} // namespace

ConvertButton::ConvertButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFixedSize(kImageSize);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Language files replace both; the picture itself says nothing to a
    // screen reader.
    setAccessibleName(QStringLiteral("Convert"));
    setToolTip(QStringLiteral("Convert (Ctrl+Return)"));
}

QSize ConvertButton::sizeHint() const
{
    return kImageSize;
}

void ConvertButton::setLook(Look look)
{
    m_look = look;
    update();
}

void ConvertButton::enterEvent(QEnterEvent* event)
{
    setLook(Hover);
    QAbstractButton::enterEvent(event);
}

void ConvertButton::leaveEvent(QEvent* event)
{
    setLook(Normal);
    QAbstractButton::leaveEvent(event);
}

void ConvertButton::mousePressEvent(QMouseEvent* event)
{
    // Only the left button gives the pressed look. No release handler changes it, so it stays
    // until the mouse leaves.
    if (event->button() == Qt::LeftButton)
        setLook(Pressed);
    QAbstractButton::mousePressEvent(event);
}

void ConvertButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = palette().color(isEnabled() ? QPalette::Highlight : QPalette::Mid);
    const QColor top = m_look == Pressed ? base.darker(130) : m_look == Hover ? base.lighter(125) : base.lighter(110);
    const QColor bottom = m_look == Pressed ? base.darker(110) : base.darker(115);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(base.darker(150), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, 8, 8);

    const QColor ink = palette().color(QPalette::HighlightedText);
    const qreal shift = m_look == Pressed ? 1 : 0;
    paintPage(painter, QRectF(22 + shift, 7 + shift, 22, 28), QStringLiteral("PDF"), base.darker(160));
    paintArrow(painter, QPointF(52 + shift, 21 + shift), QPointF(70 + shift, 21 + shift), ink);
    paintPage(painter, QRectF(78 + shift, 7 + shift, 22, 28), QStringLiteral("TXT"), base.darker(160));
    // The dotted frame 3 pixels inside the border is the only sign of keyboard focus on the
    // picture.
    if (hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 6, 6);
    }
}
