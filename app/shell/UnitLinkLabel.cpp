/*
 * A QLabel with a pointing-hand cursor; on a left-button release over itself it hands its stored
 * address to the replaceable opener function.
 */
#include "UnitLinkLabel.h"

#include <QMouseEvent>

TLinkLabel::TLinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::SetLinkAddress(const QString& address)
{
    FLinkAddress = address;
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the label, so a press dragged off it opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && !FLinkAddress.isEmpty()) {
        opener(FLinkAddress);
    }
}
